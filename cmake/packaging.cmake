# Install: the command, the wave library with its header and pkg-config file, the
# manual page, and a CMake package giving romtone::romtone, romtone::wave,
# romtone_add_sounds and romtone_add_sound_library.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
install(TARGETS romtone romtone_wave EXPORT romtoneTargets)
install(FILES wave/include/romtone/wave.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/romtone)
install(FILES man/romtone.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
              cmake/romtone_add_sounds.cmake cmake/romtone_add_sound_library.cmake
        DESTINATION ${romtone_config_dir})

# Package: cpack -G DEB.
set(CPACK_PACKAGE_NAME romtone)
set(CPACK_PACKAGE_VENDOR "romtone")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert a mono PCM wave file into C array text for ROM")
set(CPACK_PACKAGE_CONTACT "romtone developers <romtone@localhost>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
find_program(ROMTONE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ROMTONE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
