# romtone_add_sound_library
# -------------------------
#
# Creates a static C library that holds each sound under a name of its own::
#
#   romtone_add_sound_library(<name> SOUNDS <file.wav>... [NAMES <id>...] [SECTION <section>])
#
# ``<name>``
#   The library, and its header ``<name>.h`` on the library's public include
#   path. For each sound the header declares
#   ``const char beep_wav[]`` (the values romtone writes for it),
#   ``const unsigned int beep_wav_len`` (their number) and
#   ``const unsigned long beep_wav_rate`` (its sample rate in Hz), each sound in an
#   object file of its own, so that a program carries only the sounds it uses; and
#   ``<table>[]``, every sound's ``struct romtone_sound`` in the order of SOUNDS,
#   with ``<table>_count``, where ``<table>`` is ``<name>`` made a C name as a
#   sound's is. Only a program that uses the table links every sound.
# ``SOUNDS``
#   The sounds' wave files. Relative paths are taken from the current source
#   directory. A sound's name is made from its file name as xxd -i makes it:
#   every byte other than a letter, a digit or "_" becomes "_", and a name that
#   starts with a digit gets "__" in front (``2beep.wav``: ``__2beep_wav``).
# ``NAMES``
#   Names of one's own instead, one for each sound of SOUNDS, in the same order.
# ``SECTION``
#   Puts every array in that section, as ``__attribute__((section(...)))`` does:
#   ``.progmem.data`` keeps the sounds in flash on AVR.
#
# Configuring fails, naming the sound, when a name is not a C identifier, is a
# keyword of C or C++, is reserved (a given one starting with "__" or "_" and a
# capital), gives a name that another sound's gives too or differs from
# another's only in case, or when a path is one that a build tool's rules cannot
# hold. At build time romtone-sounds writes each sound's C file from the sound's
# own path: a sound that changes is converted and compiled again, and one romtone
# refuses, or of 0 Hz, fails the build with the reason. C must be enabled.
# Example::
#
#   find_package(romtone 1 REQUIRED)
#   romtone_add_sound_library(sounds SOUNDS beep.wav chime.wav SECTION .progmem.data)
#   target_link_libraries(player PRIVATE sounds)
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/romtone_add_sounds.cmake")

function(romtone_add_sound_library name)
  set(fn romtone_add_sound_library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SECTION" "SOUNDS;NAMES")
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${fn}: unexpected arguments: ${arg_UNPARSED_ARGUMENTS} ${arg_KEYWORDS_MISSING_VALUES}")
  endif()
  if(NOT arg_SOUNDS)
    message(FATAL_ERROR "${fn}: no SOUNDS given for ${name}")
  endif()
  list(LENGTH arg_SOUNDS sound_count)
  list(LENGTH arg_NAMES name_count)
  if(DEFINED arg_NAMES AND NOT name_count EQUAL sound_count)
    message(FATAL_ERROR "${fn}: ${name} has ${sound_count} SOUNDS and ${name_count} NAMES; give one name a sound")
  endif()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages)
    message(FATAL_ERROR "${fn}: ${name} is compiled as C, and this project has not enabled C; "
                        "name C in project() or call enable_language(C)")
  endif()

  _romtone_sounds_tool(FUNCTION ${fn} TOOL tool)
  # The C files lie in the current binary directory itself, as a step by hand's do:
  # their paths are written several times a sound into the build tool's rules and
  # the archiver's command lines, which Make splits into as many runs as they need.
  # The header and the argument file have a folder of the library's own.
  set(dir "${CMAKE_CURRENT_BINARY_DIR}")
  set(own "romtone/${name}")
  file(MAKE_DIRECTORY "${dir}/${own}/include")
  set(header "${own}/include/${name}.h")
  _romtone_default_ids("${name}" table)
  set(section "")
  if(DEFINED arg_SECTION)
    set(section --section "${arg_SECTION}")
  endif()

  _romtone_sound_paths(FUNCTION ${fn} OWNER "${name}" SOUNDS ${arg_SOUNDS} PATHS paths FILE_NAMES file_names)
  # A name of one's own goes before the path; the command names the rest as CMake does.
  if(DEFINED arg_NAMES)
    set(ids "${arg_NAMES}")
    set(lines "")
    foreach(source id IN ZIP_LISTS paths ids)
      list(APPEND lines "${id}=${source}")
    endforeach()
  else()
    _romtone_default_ids("${file_names}" ids)
    set(lines "${paths}")
  endif()
  # One step a sound: romtone-sounds on the sound's own path, so that nothing can
  # stand in for it, writing its C file where it runs; again when the sound or the
  # command changes.
  foreach(source line id file_name IN ZIP_LISTS paths lines ids file_names)
    add_custom_command(OUTPUT "${dir}/${id}.c"
                       COMMAND ${tool} --no-header ${section} . "${line}"
                       DEPENDS "${source}" ${tool}
                       WORKING_DIRECTORY "${dir}"
                       COMMENT "Converting sound ${file_name} for ${name}"
                       VERBATIM)
  endforeach()
  set(arguments "${dir}/${own}/sounds.args")
  _romtone_sound_names(FUNCTION ${fn} OWNER "${name}" DIR "${dir}" ARGUMENTS_FILE "${arguments}" TOOL ${tool}
                       CHECK_TARGET check_target LINES ${lines} CHECK --check --header "${header}" ${section})
  # No two libraries of this directory may write one file (one on a system that
  # ignores case); the names within one library the command has checked.
  list(TRANSFORM ids TOLOWER OUTPUT_VARIABLE files)
  string(TOLOWER "${table}" table_file)
  list(PREPEND files "${table_file}")
  set(writers "the table of ${name}" ${paths})
  foreach(file writer IN ZIP_LISTS files writers)
    get_property(owner DIRECTORY PROPERTY "ROMTONE_SOUND_FILE_${file}")
    if(owner)
      message(FATAL_ERROR "${fn}: ${name}: ${writer} would be written to ${file}.c in ${dir}, as ${owner} is; "
                          "name it otherwise with NAMES")
    endif()
    set_property(DIRECTORY PROPERTY "ROMTONE_SOUND_FILE_${file}" "${writer}")
  endforeach()

  # The header and the table are made from the names alone.
  add_custom_command(OUTPUT "${dir}/${header}" "${dir}/${table}.c"
                     COMMAND ${tool} --header-only --header "${header}" ${section} "${dir}" "@${arguments}"
                     DEPENDS "${arguments}" ${tool}
                     COMMENT "Writing the header of ${name}"
                     VERBATIM)
  list(TRANSFORM ids PREPEND "${dir}/" OUTPUT_VARIABLE sources)
  list(TRANSFORM sources APPEND ".c")
  add_library(${name} STATIC ${sources} "${dir}/${table}.c" "${dir}/${header}")
  target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${dir}/${own}/include>")
  if(check_target)
    add_dependencies(${name} ${check_target})
  endif()
endfunction()
