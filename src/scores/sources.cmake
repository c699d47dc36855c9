# Sources of src/scores (paths relative to src/).
list(APPEND KELMORA_UI_SOURCES
  scores/frmNewHigh.cpp scores/frmNewHigh.h
  scores/frmScores.cpp scores/frmScores.h
)
