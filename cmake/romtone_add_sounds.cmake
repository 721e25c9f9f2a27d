# romtone_add_sounds
# ------------------
#
# Embeds sounds in a target as romtone's own text, for its code to include::
#
#   romtone_add_sounds(TARGET <target> SOUNDS <file.wav>...)
#
# ``TARGET``
#   The target whose code includes the sounds. A folder of its binary directory,
#   put on its include path, holds the text of each sound: its code writes
#   ``#include "beep.wav.txt"`` and gets the array ``samplewave``.
# ``SOUNDS``
#   The sounds' wave files. Relative paths are taken from the current source
#   directory. A file that does not exist, or that is not made by the build,
#   fails configuring.
#
# At build time romtone-sounds converts each sound on its own path: a sound that
# changes is converted again, and one romtone refuses fails the build with
# romtone's message and romtone-info's lines saying why and how to make a copy
# that romtone converts. Two sounds whose texts would take one name (``a-b.wav``
# and ``a_b.wav``, or names that differ only in case) fail configuring, as does a
# path that a build tool's rules cannot hold. Example::
#
#   find_package(romtone 1 REQUIRED)
#   add_executable(player main.c)
#   romtone_add_sounds(TARGET player SOUNDS sounds/beep.wav)
#
# It uses the romtone::romtone-sounds of the installed package, or, inside the
# romtone project itself, the command being built.
include_guard(GLOBAL)

# ---- Helpers of romtone_add_sounds and romtone_add_sound_library ----

# Sets PATHS to the absolute paths of SOUNDS and FILE_NAMES to their file names.
# Fails, naming the sound, when one does not exist (a file made by a custom command
# of the build exists once it is made), holds what a CMake list cannot (";", or
# "[" and "]", which join the items between them into one), or what the rules of
# a build tool cannot: "$" (a generator expression or a Make variable), ":", "|",
# "\", a control character.
#   _romtone_sound_paths(FUNCTION <fn> OWNER <owner> SOUNDS <file>... PATHS <var> FILE_NAMES <var>)
function(_romtone_sound_paths)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "FUNCTION;OWNER;PATHS;FILE_NAMES" "SOUNDS")
  set(paths "")
  # The list as given holds a path's own ";" as "\;": one look at all of them.
  set(list_troubles "")
  if(arg_SOUNDS MATCHES "[][]|\\\\;")
    set(list_troubles "[][;]")
  endif()
  foreach(sound IN LISTS arg_SOUNDS)
    if(list_troubles AND sound MATCHES "${list_troubles}")
      if(sound MATCHES "[][]")
        string(REGEX MATCH "[^;]*[][][^;]*" sound "${sound}")
      endif()
      string(REGEX MATCH "${list_troubles}" found "${sound}")
      message(FATAL_ERROR "${arg_FUNCTION}: ${arg_OWNER}: the sound path \"${sound}\" holds a \"${found}\", "
                          "which CMake takes as part of a list; rename the file")
    endif()
    cmake_path(ABSOLUTE_PATH sound BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE path)
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
      get_source_file_property(generated "${path}" GENERATED)
      if(NOT generated)
        message(FATAL_ERROR "${arg_FUNCTION}: ${arg_OWNER}: no sound file ${path}")
      endif()
    endif()
    list(APPEND paths "${path}")
  endforeach()
  # A drive's ":" is no trouble on Windows.
  set(bare ${paths})
  if(CMAKE_HOST_WIN32)
    list(TRANSFORM bare REPLACE "^[A-Za-z]:/" "/")
  endif()
  string(ASCII 1 first)
  string(ASCII 31 last)
  string(ASCII 127 delete)
  set(controls "${first}-${last}${delete}")
  list(FILTER bare INCLUDE REGEX "[$:|\\\\${controls}]")
  if(bare)
    list(GET bare 0 path)
    string(REGEX MATCH "[$:|\\\\${controls}]" found "${path}")
    if(found MATCHES "[${controls}]")
      set(found "control character")
    else()
      set(found "\"${found}\"")
    endif()
    message(FATAL_ERROR "${arg_FUNCTION}: ${arg_OWNER}: the sound path \"${path}\" holds a ${found}, which the "
                        "build tools' rules cannot hold; rename the file")
  endif()
  # The paths are absolute and normalized: each file name follows the last "/".
  list(TRANSFORM paths REPLACE "^.*/" "" OUTPUT_VARIABLE file_names)
  set(${arg_PATHS} "${paths}" PARENT_SCOPE)
  set(${arg_FILE_NAMES} "${file_names}" PARENT_SCOPE)
endfunction()

# Sets out_var to the names xxd -i gives files of these names, all at once: every
# byte other than a letter, a digit or "_" becomes "_" (so a letter outside ASCII
# gives one "_" for each of its bytes), and a name that starts with a digit gets
# "__" in front. romtone-sounds names a sound given without a name the same way.
function(_romtone_default_ids file_names out_var)
  list(TRANSFORM file_names REPLACE "[^A-Za-z0-9_]" "_" OUTPUT_VARIABLE ids)
  list(TRANSFORM ids REPLACE "^([0-9])" "__\\1")
  set(${out_var} "${ids}" PARENT_SCOPE)
endfunction()

# Writes content to file only when it differs, so that what depends on the file
# is not made again for nothing.
function(_romtone_write_if_changed file content)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

# Sets TOOL to the romtone-sounds command's target: the installed package's, or
# the one this project builds.
#   _romtone_sounds_tool(FUNCTION <fn> TOOL <var>)
function(_romtone_sounds_tool)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "FUNCTION;TOOL" "")
  if(TARGET romtone::romtone-sounds)
    set(${arg_TOOL} romtone::romtone-sounds PARENT_SCOPE)
  elseif(TARGET romtone-sounds)
    set(${arg_TOOL} romtone-sounds PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${arg_FUNCTION}: no romtone-sounds command; call find_package(romtone) first")
  endif()
endfunction()

# Writes the argument file of romtone-sounds for the sounds, LINES (one argument
# each: a sound's absolute path, so that an "=" in it is never taken for a name's,
# or "<name>=<path>"), and checks their names as the command does, all at once: when
# configuring where the command is installed, else (inside the romtone project, where it is not
# built yet) in a build step, whose target, set in CHECK_TARGET (else empty), the
# sounds' steps must wait for. TOOL is the command, as _romtone_sounds_tool finds it.
#   _romtone_sound_names(FUNCTION <fn> OWNER <owner> DIR <dir> ARGUMENTS_FILE <file> TOOL <target>
#                        CHECK_TARGET <var> LINES <line>... CHECK <option>...)
function(_romtone_sound_names)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "FUNCTION;OWNER;DIR;ARGUMENTS_FILE;TOOL;CHECK_TARGET"
                        "LINES;CHECK")
  set(tool ${arg_TOOL})
  set(${arg_CHECK_TARGET} "" PARENT_SCOPE)

  list(JOIN arg_LINES "\n" content)
  _romtone_write_if_changed("${arg_ARGUMENTS_FILE}" "${content}\n")

  set(check ${arg_CHECK} "${arg_DIR}" "@${arg_ARGUMENTS_FILE}")
  get_target_property(imported ${tool} IMPORTED)
  if(imported)
    get_target_property(command ${tool} LOCATION)
    execute_process(COMMAND "${command}" ${check} OUTPUT_VARIABLE why RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      string(STRIP "${why}" why)
      message(FATAL_ERROR "${arg_FUNCTION}: ${arg_OWNER}: ${why}")
    endif()
  else()
    string(MAKE_C_IDENTIFIER "${arg_OWNER}_romtone_names" names_target)
    set(${arg_CHECK_TARGET} ${names_target} PARENT_SCOPE)
    # A second call for the same sounds' folder has its step already.
    if(TARGET ${names_target})
      return()
    endif()
    set(stamp "${arg_ARGUMENTS_FILE}.checked")
    add_custom_command(OUTPUT "${stamp}"
                       COMMAND ${tool} ${check}
                       COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
                       DEPENDS "${arg_ARGUMENTS_FILE}" ${tool}
                       COMMENT "Checking the names of the sounds of ${arg_OWNER}"
                       VERBATIM)
    add_custom_target(${names_target} DEPENDS "${stamp}")
  endif()
endfunction()

# ---- romtone_add_sounds ----

function(romtone_add_sounds)
  set(fn romtone_add_sounds)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET" "SOUNDS")
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${fn}: unexpected arguments: ${arg_UNPARSED_ARGUMENTS} ${arg_KEYWORDS_MISSING_VALUES}")
  endif()
  if(NOT arg_TARGET OR NOT TARGET "${arg_TARGET}")
    message(FATAL_ERROR "${fn}: TARGET must name an existing target, got \"${arg_TARGET}\"")
  endif()
  if(NOT arg_SOUNDS)
    message(FATAL_ERROR "${fn}: no SOUNDS given for ${arg_TARGET}")
  endif()

  _romtone_sounds_tool(FUNCTION ${fn} TOOL tool)
  get_target_property(binary_dir "${arg_TARGET}" BINARY_DIR)
  set(sound_dir "${binary_dir}/romtone_sounds/${arg_TARGET}")
  file(MAKE_DIRECTORY "${sound_dir}")
  _romtone_sound_paths(FUNCTION ${fn} OWNER "${arg_TARGET}" SOUNDS ${arg_SOUNDS} PATHS paths FILE_NAMES file_names)
  _romtone_default_ids("${file_names}" ids)
  # The sounds of every call for this target: one folder holds all their texts.
  get_target_property(lines "${arg_TARGET}" ROMTONE_SOUND_LINES)
  if(NOT lines)
    set(lines "")
  endif()
  # One step a sound: romtone-sounds on the sound's own path, so that nothing can
  # stand in for it, writing romtone's text where it runs; again when the sound or
  # the command changes. The build's rules name only id.txt, which any build tool
  # takes whatever the file is called; the code's "<file name>.txt" includes it,
  # where that is another file.
  foreach(source file_name id IN ZIP_LISTS paths file_names ids)
    add_custom_command(OUTPUT "${sound_dir}/${id}.txt"
                       COMMAND ${tool} --text . "${source}"
                       DEPENDS "${source}" ${tool}
                       WORKING_DIRECTORY "${sound_dir}"
                       COMMENT "Converting sound ${file_name} for ${arg_TARGET}"
                       VERBATIM)
    if(NOT file_name STREQUAL id)
      _romtone_write_if_changed("${sound_dir}/${file_name}.txt" "#include \"${id}.txt\"\n")
    endif()
  endforeach()
  list(APPEND lines ${paths})
  set_target_properties("${arg_TARGET}" PROPERTIES ROMTONE_SOUND_LINES "${lines}")
  _romtone_sound_names(FUNCTION ${fn} OWNER "${arg_TARGET}" DIR "${sound_dir}" ARGUMENTS_FILE "${sound_dir}/sounds.args"
                       TOOL ${tool} CHECK_TARGET check_target LINES ${lines} CHECK --check --text)
  list(TRANSFORM ids PREPEND "${sound_dir}/" OUTPUT_VARIABLE texts)
  list(TRANSFORM texts APPEND ".txt")

  # A target of its own runs the conversions before the target is compiled, and
  # works wherever the target was defined.
  set(sounds_target "${arg_TARGET}_romtone_sounds")
  set(index 1)
  while(TARGET "${sounds_target}")
    math(EXPR index "${index} + 1")
    set(sounds_target "${arg_TARGET}_romtone_sounds_${index}")
  endwhile()
  add_custom_target("${sounds_target}" DEPENDS ${texts})
  add_dependencies("${arg_TARGET}" "${sounds_target}")
  if(check_target)
    add_dependencies("${sounds_target}" ${check_target})
  endif()

  get_target_property(type "${arg_TARGET}" TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories("${arg_TARGET}" INTERFACE "${sound_dir}")
  else()
    target_include_directories("${arg_TARGET}" PRIVATE "${sound_dir}")
  endif()
endfunction()
