# Sources of src/saved (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  saved/SavedGames.cpp saved/SavedGames.h
)
list(APPEND KELMORA_UI_SOURCES
  saved/frmSave.cpp saved/frmSave.h
)
