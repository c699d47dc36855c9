# Sources of src/puzzle (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  puzzle/CGridData.h puzzle/KeyedList.h puzzle/WordTable.h
)
list(APPEND KELMORA_CORE_SOURCES
  puzzle/PuzzleGenerator.cpp puzzle/PuzzleGenerator.h
  puzzle/WordFinder.cpp puzzle/WordFinder.h
)
