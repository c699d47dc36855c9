# Sources of src/platform (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  platform/AppError.cpp platform/AppError.h
  platform/Clock.cpp platform/Clock.h
  platform/Connection.cpp platform/Connection.h
  platform/ErrorHandler.cpp platform/ErrorHandler.h
  platform/FileDialogs.cpp platform/FileDialogs.h
  platform/Folders.cpp platform/Folders.h
  platform/Prompts.cpp platform/Prompts.h
  platform/RandomSource.cpp platform/RandomSource.h
  platform/Rounding.h
  platform/TextFile.cpp platform/TextFile.h
  platform/Twips.h
)
list(APPEND KELMORA_UI_SOURCES
  platform/DialogPrompts.cpp platform/DialogPrompts.h
  platform/PlainLabel.h
  platform/QtDialogs.cpp platform/QtDialogs.h
  platform/SharedForm.h
)
list(APPEND KELMORA_UI_SOURCES
  platform/AppIcon.cpp platform/AppIcon.h
)
