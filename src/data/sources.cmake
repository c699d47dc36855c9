# Sources of src/data (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  data/DatabaseFile.cpp data/DatabaseFile.h
  data/Schema.cpp data/Schema.h
  data/Statements.h
  data/WordLibrary.cpp data/WordLibrary.h
  data/WordListFile.cpp data/WordListFile.h
)
