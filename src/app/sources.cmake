# Sources of src/app (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  app/modGlobals.cpp app/modGlobals.h
)
list(APPEND KELMORA_UI_SOURCES
  app/KelmoraApplication.cpp app/KelmoraApplication.h
  app/frmGridSize.cpp app/frmGridSize.h
  app/frmMain.cpp app/frmMain.h
  app/modMain.cpp app/modMain.h
)
