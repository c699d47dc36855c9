# Sources of src/data (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  data/DatabaseFile.cpp data/DatabaseFile.h
  data/Schema.cpp data/Schema.h
  data/Statements.h
  data/WordLibrary.cpp data/WordLibrary.h
  data/WordListFile.cpp data/WordListFile.h
)
list(APPEND KELMORA_CORE_SOURCES
  data/WordListExport.cpp data/WordListExport.h
)
list(APPEND KELMORA_UI_SOURCES
  data/frmWords.cpp data/frmWords.h
  data/frmImport.cpp data/frmImport.h
)
