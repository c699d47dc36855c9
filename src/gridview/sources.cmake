# Sources of src/gridview (paths relative to src/).
list(APPEND KELMORA_UI_SOURCES
  gridview/WordGrid.cpp gridview/WordGrid.h
)
