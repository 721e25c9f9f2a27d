# The Windows package: cpack -G ZIP gives romtone-<version>-win64.zip (win32 for a
# 32-bit build), unpacked anywhere: bin/romtone.exe, the header, the static library,
# the CMake package, and the manual page rendered to HTML by mandoc, since Windows
# has no man command. Included from packaging.cmake before CPack.
set(CPACK_GENERATOR ZIP)
unset(CPACK_PACKAGING_INSTALL_PREFIX)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
else()
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win32)
endif()

find_program(ROMTONE_MANDOC mandoc)
if(ROMTONE_MANDOC)
  set(manual_html ${PROJECT_BINARY_DIR}/romtone.html)
  add_custom_command(OUTPUT ${manual_html}
                     COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/romtone.1 > ${manual_html}
                     DEPENDS ${PROJECT_SOURCE_DIR}/man/romtone.1
                     COMMENT "Rendering the manual page to HTML")
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_html})
  install(FILES ${manual_html} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(STATUS "romtone: mandoc not found, so the Windows package has no HTML manual page")
endif()
