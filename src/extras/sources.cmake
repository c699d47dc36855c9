# Sources of src/extras (paths relative to src/).
list(APPEND KELMORA_UI_SOURCES
  extras/ExtrasArt.cpp extras/ExtrasArt.h
  extras/VideoBackend.cpp extras/VideoBackend.h
  extras/frmAbout.cpp extras/frmAbout.h
  extras/frmSplash.cpp extras/frmSplash.h
  extras/frmTip.cpp extras/frmTip.h
)
