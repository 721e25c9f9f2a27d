if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
#if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
:if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Zif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
vif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
<if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
vif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
>if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
6if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
4if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
zif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
3if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
2if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
#if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
3if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
2if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
bif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
bif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
,if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
yif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
:if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
bif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
/if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
xif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
,if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
,if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
bif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
yif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
,if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
#if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
,if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
bif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
yif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
,if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
#if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
bif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Zif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Xif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Zif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Vif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Qif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
8if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Jif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Vif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
6if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
4if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Jif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Vif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
3if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
2if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Jif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Bif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Yif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
/if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
-if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Jif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
/if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
/if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
1if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
>if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Jif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
/if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
/if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
.if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
1if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
"if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
"if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
$if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
{if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
_if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
}if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
"if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
rif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
:if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
,if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
wif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
cif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
kif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
sif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
oif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Hif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Tif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
Lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
mif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
uif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
lif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
 if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
pif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
aif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
gif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
"if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
eif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
nif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
dif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
iif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
fif(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
(if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
)if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ROMTONE_MANDOC)
  set(manual_pages "")
  foreach(command IN ITEMS romtone romtone-info)
    set(html ${PROJECT_BINARY_DIR}/${command}.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${ROMTONE_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/man/${command}.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/man/${command}.1
                       COMMENT "Rendering the manual page of ${command} to HTML")
    list(APPEND manual_pages ${html})
  endforeach()
  add_custom_target(romtone_manual_html ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
