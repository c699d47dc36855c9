# Sources of src/gridview (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  gridview/Cells.cpp gridview/Cells.h
  gridview/CCircle.cpp gridview/CCircle.h
  gridview/SortedList.cpp gridview/SortedList.h
)
list(APPEND KELMORA_UI_SOURCES
  gridview/WordGrid.cpp gridview/WordGrid.h
  gridview/GridAccessible.cpp gridview/GridAccessible.h
)
