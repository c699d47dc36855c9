# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the program in bin/, its shipped files in share/kelmora/
# (the program looks there when they are not beside it), the menu entry, the
# icons, the AppStream file, the manual and the licence. Data the program
# writes never goes into the prefix. cmake/InstallLayout.cmake names the
# folders; the games layout of a Debian package is set there.
include(${CMAKE_CURRENT_LIST_DIR}/InstallLayout.cmake)

# One value each for the Debian package and the AppStream file.
set(KELMORA_MAINTAINER "Kelmora developers <kelmora@example.org>" CACHE STRING
    "Maintainer named in the Debian package; its name is the developer in the AppStream file")
set(KELMORA_HOMEPAGE "https://github.com/kelmora/kelmora" CACHE STRING
    "Homepage named in the package and the AppStream file (its issues and sources below it)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallLayout.h.in
  ${CMAKE_BINARY_DIR}/generated/InstallLayout.h @ONLY)
target_include_directories(kelmora_platform PUBLIC ${CMAKE_BINARY_DIR}/generated)

add_executable(make_icons ${PROJECT_SOURCE_DIR}/tools/make_icons.cpp)
target_compile_options(make_icons PRIVATE ${KELMORA_WARNINGS})
target_link_libraries(make_icons PRIVATE kelmora_ui)
set(KELMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${KELMORA_ICON_DIR}/256x256/apps/kelmora.png
  COMMAND make_icons ${KELMORA_ICON_DIR}
  DEPENDS make_icons
  COMMENT "Drawing the icon sizes")
add_custom_target(kelmora_icons ALL DEPENDS ${KELMORA_ICON_DIR}/256x256/apps/kelmora.png)

# The manual and the change log are installed compressed, without a time
# stamp in the gzip header, so the same sources make the same package.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(KELMORA_GZ_DIR ${CMAKE_BINARY_DIR}/gz)
set(kelmora_gz_files)
foreach(pair "kelmora.6;kelmora.6.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 packed)
  add_custom_command(OUTPUT ${KELMORA_GZ_DIR}/${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KELMORA_GZ_DIR}
    COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/data/${source} > ${KELMORA_GZ_DIR}/${packed}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${source}
    COMMENT "Compressing ${source}")
  list(APPEND kelmora_gz_files ${KELMORA_GZ_DIR}/${packed})
endforeach()
add_custom_target(kelmora_gz ALL DEPENDS ${kelmora_gz_files})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(KELMORA_DATAROOT ${CMAKE_INSTALL_DATAROOTDIR})

install(TARGETS kelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped program (cpack, --strip) loses the compiler's version notes too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" OUTPUT_VARIABLE bindir)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment \"\$ENV{DESTDIR}\${bindir}/kelmora\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
")
install(DIRECTORY ${KELMORA_PROGRAM_DIR}/ DESTINATION ${KELMORA_INSTALL_SHAREDIR}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  FILES_MATCHING PATTERN "*.TXT" PATTERN "*.avi" PATTERN "*.wav" PATTERN "*.shipped.sdb"
  PATTERN "*.shipped.de.sdb" PATTERN "*.sdb.shipped")
# The menu entry starts "kelmora" from the PATH under /usr; from any other
# prefix (/opt, /usr/local, a Flatpak's /app) it names the program in full.
# Decided at install time, so `cmake --install --prefix` is followed too.
set(KELMORA_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/data/${KELMORA_APP_ID}.desktop)
set(KELMORA_DESKTOP_STAGED ${CMAKE_BINARY_DIR}/generated/applications/${KELMORA_APP_ID}.desktop)
install(CODE "
  file(READ \"${KELMORA_DESKTOP_SOURCE}\" entry)
  if(NOT CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" OUTPUT_VARIABLE bindir)
    string(REPLACE \"\\nExec=kelmora\\n\" \"\\nExec=\${bindir}/kelmora\\n\" entry \"\${entry}\")
  endif()
  file(WRITE \"${KELMORA_DESKTOP_STAGED}\" \"\${entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${KELMORA_DATAROOT}/applications\" TYPE FILE
    FILES \"${KELMORA_DESKTOP_STAGED}\")
")

# The AppStream file names the homepage and the developer the build was given.
string(REGEX REPLACE " *<.*$" "" KELMORA_DEVELOPER_NAME "${KELMORA_MAINTAINER}")
set(KELMORA_METAINFO ${CMAKE_BINARY_DIR}/generated/${KELMORA_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/${KELMORA_APP_ID}.metainfo.xml.in ${KELMORA_METAINFO} @ONLY)
install(FILES ${KELMORA_METAINFO} DESTINATION ${KELMORA_DATAROOT}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/kelmora.svg
  DESTINATION ${KELMORA_DATAROOT}/icons/hicolor/scalable/apps)
install(DIRECTORY ${KELMORA_ICON_DIR}/ DESTINATION ${KELMORA_DATAROOT}/icons/hicolor)
install(FILES ${KELMORA_GZ_DIR}/kelmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${KELMORA_GZ_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# For Debian's package checker, under /usr only.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${PROJECT_SOURCE_DIR}/data/lintian-overrides
    DESTINATION ${KELMORA_DATAROOT}/lintian/overrides RENAME kelmora)
endif()
