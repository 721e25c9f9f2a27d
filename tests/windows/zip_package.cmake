# cpack -G ZIP on a Windows build: romtone-<version>-win64.zip holds romtone.exe,
# romtone-info.exe, the header, the static library, the CMake and pkg-config files, the
# manual pages as HTML, the changelog as plain text, the licence and the Arduino
# library's zip, the build's own, holding Romtone/ at this version; with
# SOUND_LIBRARIES, libsndfile-1.dll and libsoxr.dll beside romtone-sounds.exe, as the
# build has them, with each library's licences and where its source is; each player
# image the build made (romtone-sounds --firmware), in share/romtone/firmware; nothing else.
#   cmake -DCPACK=<cpack> -DBUILD=<build dir> -DOUT=<scratch dir> -DVERSION=<version>
#         -DMANDOC=<mandoc, or empty> -DSOUND_LIBRARIES=<ON|OFF> -P zip_package.cmake
if(NOT MANDOC)
  set(NAME windows.zip)
  set(REASON "mandoc is not installed, so there is no HTML manual page")
  include(${CMAKE_CURRENT_LIST_DIR}/../skip.cmake)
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
             "^lib/cmake/romtone/romtone_sound_helpers\\.cmake$" "^lib/cmake/romtone/romtone_sound_names\\.cmake$"
             "^lib/pkgconfig/romtone\\.pc$" "^share/doc/romtone/romtone\\.html$"
             "^share/doc/romtone/romtone-info\\.html$" "^share/doc/romtone/romtone-sounds\\.html$" "^share/doc/romtone/changelog\\.txt$"
             "^share/doc/romtone/copyright$" "^share/arduino/romtone-arduino-${VERSION}\\.zip$")
if(SOUND_LIBRARIES)
  list(APPEND expected "^bin/libsndfile-1\\.dll$" "^bin/libsoxr\\.dll$"
                       "^share/doc/romtone/libsndfile/COPYING\\.txt$" "^share/doc/romtone/libsndfile/GSM610-COPYRIGHT\\.txt$"
                       "^share/doc/romtone/libsndfile/ALAC-LICENSE\\.txt$" "^share/doc/romtone/libsndfile/SOURCE\\.txt$"
                       "^share/doc/romtone/soxr/LICENCE\\.txt$" "^share/doc/romtone/soxr/COPYING\\.LGPL\\.txt$"
                       "^share/doc/romtone/soxr/PFFFT-LICENCE\\.txt$" "^share/doc/romtone/soxr/SOURCE\\.txt$")
endif()
foreach(chip IN ITEMS atmega328p atmega2560 rp2040)
  if(EXISTS ${BUILD}/firmware/player-${chip}.bin)
    list(APPEND expected "^share/romtone/firmware/player-${chip}\\.bin$")
  endif()
endforeach()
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
if(SOUND_LIBRARIES)
  foreach(dll IN ITEMS libsndfile-1.dll libsoxr.dll)
    file(SHA256 ${OUT}/unpacked/${top}/bin/${dll} packed)
    file(SHA256 ${BUILD}/${dll} built)
    if(NOT packed STREQUAL built)
      message(FATAL_ERROR "bin/${dll} in ${top}.zip is not the one built beside romtone-sounds.exe")
    endif()
  endforeach()
  foreach(note IN ITEMS "libsndfile;libsndfile 1\\.2\\.2\n" "soxr;soxr 0\\.1\\.3, the SoX Resampler library\n")
    list(GET note 0 library)
    list(GET note 1 heading)
    file(READ ${OUT}/unpacked/${top}/share/doc/romtone/${library}/SOURCE.txt source)
    if(NOT source MATCHES "^${heading}https://[^\n]+\n.*unmodified")
      message(FATAL_ERROR "${library}/SOURCE.txt does not say which ${library} it is and where its source is:\n${source}")
    endif()
  endforeach()
  foreach(licence IN ITEMS libsndfile/COPYING.txt soxr/COPYING.LGPL.txt)
    file(READ ${OUT}/unpacked/${top}/share/doc/romtone/${licence} text)
    if(NOT text MATCHES "GNU LESSER GENERAL PUBLIC LICENSE")
      message(FATAL_ERROR "${licence} is not the GNU LGPL")
    endif()
  endforeach()
  file(READ ${OUT}/unpacked/${top}/share/doc/romtone/soxr/PFFFT-LICENCE.txt pffft)
  if(NOT pffft MATCHES "^/\\* Copyright .*Redistributions in binary form.*\\*/\n$")
    message(FATAL_ERROR "soxr/PFFFT-LICENCE.txt is not the notice of pffft.c:\n${pffft}")
  endif()
endif()
set(arduino share/arduino/romtone-arduino-${VERSION}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/unpacked/${top}/${arduino}
                        ${BUILD}/romtone-arduino-${VERSION}.zip RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${top}.zip's ${arduino} is not the zip the build made")
endif()
file(MAKE_DIRECTORY ${OUT}/arduino)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${OUT}/unpacked/${top}/${arduino} WORKING_DIRECTORY ${OUT}/arduino
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUT}/arduino/Romtone/src/Romtone.h)
  message(FATAL_ERROR "${arduino} cannot be unpacked, or holds no Romtone/src/Romtone.h")
endif()
file(STRINGS ${OUT}/arduino/Romtone/library.properties version_line REGEX "^version=")
if(NOT version_line STREQUAL "version=${VERSION}")
  message(FATAL_ERROR "${arduino} holds Romtone at \"${version_line}\", not version=${VERSION}")
endif()
string(REPLACE ";" " " listing "${files}")
message("PASS: ${listing}")
