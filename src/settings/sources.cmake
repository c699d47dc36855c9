# Sources of src/settings (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  settings/SettingsStore.cpp settings/SettingsStore.h
)
list(APPEND KELMORA_UI_SOURCES
  settings/frmProperties.cpp settings/frmProperties.h
)
