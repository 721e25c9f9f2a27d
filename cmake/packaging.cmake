# Install: the command, the wave library with its header and pkg-config file, the
# manual page, the licence and the changelog, and a CMake package giving
# romtone::romtone, romtone::romtone-info, romtone::romtone-sounds, romtone::wave,
# romtone_add_sounds and romtone_add_sound_library (the Arduino library and its
# romtone::arduino are installed by arduino/CMakeLists.txt).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
install(TARGETS romtone romtone-info romtone-sounds romtone_wave EXPORT romtoneTargets)
install(FILES wave/include/romtone/wave.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/romtone)

# The one who answers for the Debian package, and signs its changelog.
set(ROMTONE_MAINTAINER "romtone developers <romtone@example.org>")
file(STRINGS cmake/debian/changelog.in newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^romtone \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog.in: its newest entry, \"${newest_entry}\", is not for ${PROJECT_VERSION}")
endif()
configure_file(cmake/debian/changelog.in debian/changelog @ONLY)
# The manual page and the changelog go in gzipped, as Debian has them
# (gzip -9n: the smallest, with no name or time in it, so the same each time).
find_program(ROMTONE_GZIP gzip)
set(compressed_dir ${PROJECT_BINARY_DIR}/compressed)
set(compressed "")
foreach(file IN ITEMS ${PROJECT_SOURCE_DIR}/man/romtone.1 ${PROJECT_SOURCE_DIR}/man/romtone-info.1
                      ${PROJECT_SOURCE_DIR}/man/romtone-sounds.1
                      ${PROJECT_BINARY_DIR}/debian/changelog)
  cmake_path(GET file FILENAME name)
  if(ROMTONE_GZIP)
    add_custom_command(OUTPUT ${compressed_dir}/${name}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${file} ${compressed_dir}/${name}
                       COMMAND ${ROMTONE_GZIP} -9nf ${compressed_dir}/${name}
                       DEPENDS ${file} VERBATIM)
    list(APPEND compressed ${compressed_dir}/${name}.gz)
  else()
    list(APPEND compressed ${file})
  endif()
endforeach()
add_custom_target(romtone_compressed_docs ALL DEPENDS ${compressed})
list(GET compressed 0 1 2 man_pages)
list(GET compressed 3 changelog)
# Windows opens neither gzip nor a file without an extension: there it is plain text.
if(WIN32)
  install(FILES ${PROJECT_BINARY_DIR}/debian/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog.txt)
else()
  install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
# Windows has no man command and no lintian: its package has the manual page as HTML.
if(NOT WIN32)
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # What lintian is told about the package is for the Debian package alone: a
  # component that a plain install leaves out and cpack's DEB adds (below).
  install(FILES cmake/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME romtone
          COMPONENT debian EXCLUDE_FROM_ALL)
endif()

# pkg-config finds the wave library: its prefix is where the file is, less the
# library folder, so that an installed prefix can still be moved.
file(RELATIVE_PATH romtone_pc_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/romtone.pc.in romtone.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/romtone.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(romtone_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/romtone)
install(EXPORT romtoneTargets NAMESPACE romtone:: DESTINATION ${romtone_config_dir})
configure_package_config_file(cmake/romtoneConfig.cmake.in romtoneConfig.cmake
                              INSTALL_DESTINATION ${romtone_config_dir})
# Firmware projects find the package while cross-compiling for another
# architecture, where they need the host's romtone command.
write_basic_package_version_file(romtoneConfigVersion.cmake COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/romtoneConfig.cmake ${PROJECT_BINARY_DIR}/romtoneConfigVersion.cmake
              ${PROJECT_BINARY_DIR}/romtone_sound_names.cmake
              cmake/romtone_add_sounds.cmake cmake/romtone_add_sound_library.cmake cmake/romtone_sound_helpers.cmake
        DESTINATION ${romtone_config_dir})

# Package: cpack -G DEB, for romtone's own build only.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()
set(CPACK_PACKAGE_NAME romtone)
set(CPACK_PACKAGE_VENDOR "romtone")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert a mono PCM wave file into C array text for ROM")
# Lines under 80 characters: cpack keeps them as they are.
set(CPACK_PACKAGE_DESCRIPTION "romtone turns a short mono PCM RIFF/WAVE sound into the initialiser of a C
array of unsigned 8-bit values, which firmware compiles in to keep the sound
in ROM.

This package holds the romtone command, romtone-info, which says why a file
is refused, romtone-sounds, which writes named sounds as C files with their
lengths and rates, the wave file library romtone::wave with its header and
pkg-config file, and a CMake package whose functions romtone_add_sounds and
romtone_add_sound_library convert sounds as a firmware is built; and the
Arduino library Romtone, which plays such sounds on an Arduino Uno, where the
arduino IDE finds it.")
set(CPACK_PACKAGE_CONTACT "${ROMTONE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# Everything a plain install gives, and the debian component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};romtone;ALL;/" "${PROJECT_BINARY_DIR};romtone;debian;/")
find_program(ROMTONE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ROMTONE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
# On Windows: cpack -G ZIP, with the manual page as HTML.
if(ROMTONE_SYSTEM STREQUAL "win32")
  include(cmake/packaging_windows.cmake)
endif()
include(CPack)
