# Sources of src/print (paths relative to src/).
list(APPEND KELMORA_CORE_SOURCES
  print/ReportData.cpp print/ReportData.h
)
list(APPEND KELMORA_UI_SOURCES
  print/frmPrintOptions.cpp print/frmPrintOptions.h
  print/rptSearch.cpp print/rptSearch.h
)
