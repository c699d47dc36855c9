# cmake --install: the program in bin/, its shipped files in share/kelmora/
# (the program looks there when they are not beside it), the menu entry and
# the icons. Data the program writes never goes into the prefix.
include(GNUInstallDirs)

add_executable(make_icons ${PROJECT_SOURCE_DIR}/tools/make_icons.cpp)
target_compile_options(make_icons PRIVATE ${KELMORA_WARNINGS})
target_link_libraries(make_icons PRIVATE kelmora_ui)
set(KELMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${KELMORA_ICON_DIR}/256x256/apps/kelmora.png
  COMMAND make_icons ${KELMORA_ICON_DIR}
  DEPENDS make_icons
  COMMENT "Drawing the icon sizes")
add_custom_target(kelmora_icons ALL DEPENDS ${KELMORA_ICON_DIR}/256x256/apps/kelmora.png)

install(TARGETS kelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${KELMORA_PROGRAM_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelmora
  FILES_MATCHING PATTERN "*.TXT" PATTERN "*.avi" PATTERN "*.wav" PATTERN "*.shipped.sdb"
  PATTERN "*.shipped.de.sdb" PATTERN "*.sdb.shipped")
install(FILES ${PROJECT_SOURCE_DIR}/data/kelmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/kelmora.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${KELMORA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
