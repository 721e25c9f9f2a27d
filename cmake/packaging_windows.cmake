# The Windows package: cpack -G ZIP gives romtone-<version>-win64.zip (win32 for a
# 32-bit build), unpacked anywhere: bin/romtone.exe, romtone-info.exe and romtone-sounds.exe
# with the DLLs that romtone-sounds.exe loads, the header, the static library, the CMake
# package, the manual pages rendered to HTML by mandoc, since Windows has no man
# command, and the Arduino library's zip for the IDE's Add .ZIP Library. Included
# from packaging.cmake before CPack.
set(CPACK_GENERATOR ZIP)
unset(CPACK_PACKAGING_INSTALL_PREFIX)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
else()
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win32)
endif()

install(FILES ${PROJECT_BINARY_DIR}/romtone-arduino-${PROJECT_VERSION}.zip DESTINATION ${CMAKE_INSTALL_DATADIR}/arduino)

find_program(ROMTONE_MANDOC mandoc)
if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info romtone-sounds)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(STATUS "romtone: mandoc not found, so the Windows package has no HTML manual page")
endif()

# libsndfile-1.dll and libsoxr.dll beside romtone-sounds.exe, and in
# share/doc/romtone/<library>/ each library's licences and where its source is.
if(ROMTONE_SOUND_LIBRARIES_BUILT)
  install(FILES ${ROMTONE_SOUND_LIBRARY_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ROMTONE_LIBSNDFILE_NOTICES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/libsndfile)
  install(FILES ${ROMTONE_SOXR_NOTICES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/soxr)
endif()
