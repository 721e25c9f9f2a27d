# libsndfile and libsoxr for a MinGW build: built here from their unmodified sources
# with this build's compilers, as the DLLs that romtone-sounds.exe loads from its own
# folder when a sound needs them, libsndfile-1.dll and libsoxr.dll, put beside the
# programs. Nothing links them: a run that needs neither loads neither.
#
# They are built as their own projects (ExternalProject), with their own flags: neither
# the project's warnings nor CMAKE_COMPILE_WARNING_AS_ERROR reach code that is not the
# project's. libsndfile has none of its external codec libraries (FLAC, Ogg, Vorbis,
# Opus, MPEG), so it reads the formats it holds itself (WAV, W64, AIFF and the like).
# Each links the compiler's runtime statically, so that it imports only Windows' DLLs.
#
# Gives:
#   ROMTONE_SOUND_LIBRARIES_BUILT  whether both sources were found (else nothing else)
#   romtone_sound_libraries        the target that builds both DLLs and puts them beside
#                                  the programs
#   romtone_sound_library_headers  sndfile.h and soxr.h, for the declarations of what is
#                                  loaded; linking it builds the DLLs first, links nothing
#   ROMTONE_SOUND_LIBRARY_DLLS     the two DLLs, beside the programs
#   ROMTONE_LIBSNDFILE_VERSION, ROMTONE_SOXR_VERSION  as their sources give them
#   ROMTONE_LIBSNDFILE_NOTICES, ROMTONE_SOXR_NOTICES  each library's licences and a note
#                                  of where its source is, for the package
include(ExternalProject)

cmake_path(ABSOLUTE_PATH PROJECT_SOURCE_DIR NORMALIZE OUTPUT_VARIABLE beside_source)
cmake_path(GET beside_source PARENT_PATH beside_source)
set(ROMTONE_LIBSNDFILE_SOURCE ${beside_source}/shared/libsndfile CACHE PATH
    "libsndfile's sources, built here as libsndfile-1.dll for romtone-sounds.exe")
set(ROMTONE_SOXR_SOURCE ${beside_source}/shared/soxr CACHE PATH
    "libsoxr's sources, built here as libsoxr.dll for romtone-sounds.exe")

set(ROMTONE_SOUND_LIBRARIES_BUILT OFF)
foreach(source IN ITEMS ${ROMTONE_LIBSNDFILE_SOURCE} ${ROMTONE_SOXR_SOURCE})
  if(NOT EXISTS ${source}/CMakeLists.txt)
    message(WARNING "romtone: no sources in ${source}, so libsndfile-1.dll and libsoxr.dll, which "
                    "romtone-sounds.exe loads, are not built: name libsndfile's and libsoxr's sources "
                    "with -DROMTONE_LIBSNDFILE_SOURCE=<folder> -DROMTONE_SOXR_SOURCE=<folder>")
    return()
  endif()
endforeach()
set(ROMTONE_SOUND_LIBRARIES_BUILT ON)

# The versions that the notes name, and that the programs are expected to report.
file(STRINGS ${ROMTONE_LIBSNDFILE_SOURCE}/CMakeLists.txt line REGEX "^project *\\(libsndfile VERSION ")
string(REGEX REPLACE ".* VERSION ([0-9.]+).*" "\\1" ROMTONE_LIBSNDFILE_VERSION "${line}")
file(STRINGS ${ROMTONE_SOXR_SOURCE}/CMakeLists.txt lines REGEX "^set \\(PROJECT_VERSION_(MAJOR|MINOR|PATCH) ")
string(REGEX REPLACE "set \\(PROJECT_VERSION_[A-Z]+ ([0-9]+)\\)" "\\1" ROMTONE_SOXR_VERSION "${lines}")
string(REPLACE ";" "." ROMTONE_SOXR_VERSION "${ROMTONE_SOXR_VERSION}")
foreach(pair IN ITEMS "LIBSNDFILE;1.2.2" "SOXR;0.1.3")
  list(GET pair 0 name)
  list(GET pair 1 expected)
  if(NOT ROMTONE_${name}_VERSION VERSION_EQUAL expected)
    message(WARNING "romtone: ROMTONE_${name}_SOURCE holds version \"${ROMTONE_${name}_VERSION}\", "
                    "not ${expected}, the one this build is tested with")
  endif()
endforeach()

set(libraries_dir ${PROJECT_BINARY_DIR}/sound_libraries)
set(libraries_install ${libraries_dir}/install)
set(common_args -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
                -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                -DCMAKE_RC_COMPILER=${CMAKE_RC_COMPILER} -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
                -DBUILD_SHARED_LIBS=ON "-DCMAKE_SHARED_LINKER_FLAGS=-static -s" -Wno-dev)
if(CMAKE_TOOLCHAIN_FILE)
  list(APPEND common_args -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
# Their output is kept in log files, shown when a step fails.
set(quiet LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)

# ENABLE_COMPATIBLE_LIBSNDFILE_NAME gives libsndfile-1.dll, the name its own Windows
# builds have. The codec libraries are not looked for at all, so that none that the
# build machine happens to have is taken.
set(no_codecs "")
foreach(package IN ITEMS Ogg Vorbis FLAC Opus mp3lame mpg123 Speex SQLite3)
  list(APPEND no_codecs -DCMAKE_DISABLE_FIND_PACKAGE_${package}=ON)
endforeach()
ExternalProject_Add(romtone_libsndfile
  PREFIX ${libraries_dir}/libsndfile
  SOURCE_DIR ${ROMTONE_LIBSNDFILE_SOURCE}
  BINARY_DIR ${libraries_dir}/libsndfile/build
  INSTALL_DIR ${libraries_install}
  CMAKE_ARGS ${common_args} ${no_codecs} -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF
             -DENABLE_COMPATIBLE_LIBSNDFILE_NAME=ON -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF
             -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DENABLE_PACKAGE_CONFIG=OFF
             -DINSTALL_PKGCONFIG_MODULE=OFF
  ${quiet})
# No OpenMP (its runtime would be one more DLL) and no libsamplerate-like second DLL.
ExternalProject_Add(romtone_soxr
  PREFIX ${libraries_dir}/soxr
  SOURCE_DIR ${ROMTONE_SOXR_SOURCE}
  BINARY_DIR ${libraries_dir}/soxr/build
  INSTALL_DIR ${libraries_install}
  CMAKE_ARGS ${common_args} -DWITH_OPENMP=OFF -DWITH_LSR_BINDINGS=OFF -DBUILD_TESTS=OFF
             -DBUILD_EXAMPLES=OFF
  ${quiet})

# Beside the programs, where romtone-sounds.exe looks for them; copied again whenever
# either is installed anew (its install step's stamp) or a copy is missing.
set(ROMTONE_SOUND_LIBRARY_DLLS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/libsndfile-1.dll
                               ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/libsoxr.dll)
ExternalProject_Get_Property(romtone_libsndfile STAMP_DIR)
set(installed ${STAMP_DIR}/romtone_libsndfile-install)
ExternalProject_Get_Property(romtone_soxr STAMP_DIR)
list(APPEND installed ${STAMP_DIR}/romtone_soxr-install)
add_custom_command(OUTPUT ${ROMTONE_SOUND_LIBRARY_DLLS}
                   COMMAND ${CMAKE_COMMAND} -E copy ${libraries_install}/bin/libsndfile-1.dll
                           ${libraries_install}/bin/libsoxr.dll ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
                   DEPENDS romtone_libsndfile romtone_soxr ${installed}
                   VERBATIM)
add_custom_target(romtone_sound_libraries ALL DEPENDS ${ROMTONE_SOUND_LIBRARY_DLLS})

add_library(romtone_sound_library_headers INTERFACE)
target_include_directories(romtone_sound_library_headers SYSTEM INTERFACE ${libraries_install}/include)
add_dependencies(romtone_sound_library_headers romtone_sound_libraries)

# For the package: each library's licence files, named .txt so that Windows opens
# them, and SOURCE.txt, the note of where its source is.
#   romtone_sound_library_notices(<variable> <name> <source file>=<name in package>...)
set(notices_dir ${libraries_dir}/notices)
function(romtone_sound_library_notices variable name)
  set(notices "")
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    configure_file(${from} ${notices_dir}/${name}/${to} COPYONLY)
    list(APPEND notices ${notices_dir}/${name}/${to})
  endforeach()
  set(${variable} ${notices} ${notices_dir}/${name}/SOURCE.txt PARENT_SCOPE)
endfunction()

romtone_sound_library_notices(ROMTONE_LIBSNDFILE_NOTICES libsndfile
  ${ROMTONE_LIBSNDFILE_SOURCE}/COPYING=COPYING.txt
  ${ROMTONE_LIBSNDFILE_SOURCE}/src/GSM610/COPYRIGHT=GSM610-COPYRIGHT.txt
  ${ROMTONE_LIBSNDFILE_SOURCE}/src/ALAC/LICENSE=ALAC-LICENSE.txt)
file(WRITE ${notices_dir}/libsndfile/SOURCE.txt
"libsndfile ${ROMTONE_LIBSNDFILE_VERSION}
https://github.com/libsndfile/libsndfile

libsndfile-1.dll is libsndfile ${ROMTONE_LIBSNDFILE_VERSION} built unmodified from its source by
mingw-w64, without its external codec libraries (FLAC, Ogg Vorbis, Opus, MPEG):
it reads the formats that libsndfile holds itself, such as WAV, W64 and AIFF.

Its licence is the GNU Lesser General Public License, version 2.1 or later
(COPYING.txt); GSM610-COPYRIGHT.txt and ALAC-LICENSE.txt are the licences of the
GSM 6.10 and ALAC codecs that it holds.
")

# soxr's own licence points to the one in src/pffft.c, the FFT that it holds, whose
# binary form must bring that notice: it is the file's first comment that holds one.
file(READ ${ROMTONE_SOXR_SOURCE}/src/pffft.c pffft)
string(FIND "${pffft}" "/* Copyright" begin)
string(SUBSTRING "${pffft}" ${begin} -1 pffft)
string(FIND "${pffft}" "*/" end)
math(EXPR end "${end} + 2")
string(SUBSTRING "${pffft}" 0 ${end} pffft)
file(WRITE ${notices_dir}/soxr/PFFFT-LICENCE.txt "${pffft}\n")
romtone_sound_library_notices(ROMTONE_SOXR_NOTICES soxr
  ${ROMTONE_SOXR_SOURCE}/LICENCE=LICENCE.txt ${ROMTONE_SOXR_SOURCE}/COPYING.LGPL=COPYING.LGPL.txt)
list(APPEND ROMTONE_SOXR_NOTICES ${notices_dir}/soxr/PFFFT-LICENCE.txt)
file(WRITE ${notices_dir}/soxr/SOURCE.txt
"soxr ${ROMTONE_SOXR_VERSION}, the SoX Resampler library
https://sourceforge.net/projects/soxr/

libsoxr.dll is libsoxr ${ROMTONE_SOXR_VERSION} built unmodified from its source by mingw-w64,
without OpenMP and without its libsamplerate-like second library.

Its licence is the GNU Lesser General Public License, version 2.1 or later
(LICENCE.txt, COPYING.LGPL.txt); PFFFT-LICENCE.txt is the licence of the FFT
that it holds, as src/pffft.c gives it.
")
