# The helpers that romtone_add_sounds and romtone_add_sound_library share, each of
# one job: the sounds' paths and names, the build folder the files go in, the
# romtone-sounds command, and the check of the names. Included by both modules.
include_guard(GLOBAL)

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

# Sets out_var to the file each sound's step writes in dir: <dir>/<id><extension>.
#   _romtone_id_files(<out_var> <dir> <extension> <id>...)
function(_romtone_id_files out_var dir extension)
  list(TRANSFORM ARGN PREPEND "${dir}/" OUTPUT_VARIABLE files)
  list(TRANSFORM files APPEND "${extension}")
  set(${out_var} "${files}" PARENT_SCOPE)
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

# Makes dir, the folder of owner's files in the build folder, after checking that
# its path holds nothing that CMake refuses in the path of a file that a build step
# writes ("#", "<", ">") or that joins or splits the items of a list ("[", "]"):
# CMake would otherwise fail with errors of its own, or pass a broken command.
#   _romtone_sound_folder(<fn> <owner> <dir>)
function(_romtone_sound_folder fn owner dir)
  string(REGEX MATCH "[][#<>]" found "${dir}")
  if(found)
    message(FATAL_ERROR "${fn}: ${owner}: the build folder ${dir} holds a \"${found}\", which CMake does not take in "
                        "the path of a file that a build step writes (# < >) or in a list ([ ]); build in a folder "
                        "whose path holds none of them")
  endif()
  file(MAKE_DIRECTORY "${dir}")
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
    execute_process(COMMAND "${command}" ${check} OUTPUT_VARIABLE why ERROR_VARIABLE why RESULT_VARIABLE status)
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

