# cpack -G ZIP on a Windows build: romtone-<version>-win64.zip holds romtone.exe,
# romtone-info.exe, the header, the static library, the CMake and pkg-config files, the
# manual pages as HTML, the changelog as plain text and the licence, and nothing else.
#   cmake -DCPACK=<cpack> -DBUILD=<build dir> -DOUT=<scratch dir> -DVERSION=<version>
#         -DMANDOC=<mandoc, or empty> -P zip_package.cmake
if(NOT MANDOC)
  message("SKIP: mandoc is not installed, so there is no HTML manual page")
  return()
endif()
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G ZIP -B ${OUT} WORKING_DIRECTORY ${BUILD}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G ZIP failed:\n${output}")
endif()
set(top romtone-${VERSION}-win64)
if(NOT EXISTS ${OUT}/${top}.zip)
  file(GLOB made ${OUT}/*.zip)
  message(FATAL_ERROR "no ${top}.zip, but: ${made}")
endif()
file(MAKE_DIRECTORY ${OUT}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${OUT}/${top}.zip WORKING_DIRECTORY ${OUT}/unpacked
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${top}.zip cannot be unpacked")
endif()
file(GLOB_RECURSE files RELATIVE ${OUT}/unpacked/${top} ${OUT}/unpacked/${top}/*)
list(SORT files)
set(expected "^bin/romtone\\.exe$" "^bin/romtone-info\\.exe$" "^bin/romtone-sounds\\.exe$" "^include/romtone/wave\\.h$"
             "^lib/(lib)?romtone_wave\\.(a|lib)$" "^lib/cmake/romtone/romtoneConfig\\.cmake$"
             "^lib/cmake/romtone/romtoneConfigVersion\\.cmake$" "^lib/cmake/romtone/romtoneTargets\\.cmake$"
             "^lib/cmake/romtone/romtone_add_sounds\\.cmake$" "^lib/cmake/romtone/romtone_add_sound_library\\.cmake$"
             "^lib/pkgconfig/romtone\\.pc$" "^share/doc/romtone/romtone\\.html$"
             "^share/doc/romtone/romtone-info\\.html$" "^share/doc/romtone/romtone-sounds\\.html$" "^share/doc/romtone/changelog\\.txt$"
             "^share/doc/romtone/copyright$")
string(REPLACE ";" "\n  " listing "${files}")
set(rest ${files})
foreach(pattern IN LISTS expected)
  set(found ${files})
  list(FILTER found INCLUDE REGEX "${pattern}")
  if(NOT found)
    message(FATAL_ERROR "${top}.zip has nothing like ${pattern}; it has\n  ${listing}")
  endif()
  list(FILTER rest EXCLUDE REGEX "${pattern}")
endforeach()
# Besides these, only the per-configuration part of the exported targets: nothing
# gzipped, nothing that only a Debian system reads.
list(FILTER rest EXCLUDE REGEX "^lib/cmake/romtone/romtoneTargets-[a-z]+\\.cmake$")
if(rest)
  message(FATAL_ERROR "${top}.zip holds more than romtone: ${rest}")
endif()
file(READ ${OUT}/unpacked/${top}/share/doc/romtone/romtone.html page)
if(NOT page MATCHES "<html" OR NOT page MATCHES "romtone")
  message(FATAL_ERROR "romtone.html is not the manual page rendered to HTML")
endif()
string(REPLACE ";" " " listing "${files}")
message("PASS: ${listing}")
