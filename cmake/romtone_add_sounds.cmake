# romtone_add_sounds(TARGET <target> SOUNDS <file.wav>...)
#
# Embeds sounds in <target>: at build time each sound is converted by romtone in a
# folder of the target's binary directory, and that folder goes on the target's
# include path, so that its code writes
#     #include "beep.wav.txt"
# A sound that changes is converted again. A sound romtone refuses fails the
# build; the build output has romtone's message and romtone-info's line for the
# sound, which says why and how to make a copy that romtone converts. A sound that
# does not exist fails at configure time. Relative paths are taken from the current
# source directory.
#
# It uses the romtone::romtone and romtone::romtone-info of the installed package,
# or, inside the romtone project itself, the commands being built.
include_guard(GLOBAL)
set(_romtone_module_dir "${CMAKE_CURRENT_LIST_DIR}")

# ---- Helpers of romtone_add_sounds and romtone_add_sound_library ----

# Sets out_var to the imported or built target of the command tool ("romtone" or
# "romtone-info"), for the function fn.
function(_romtone_tool fn tool out_var)
  if(TARGET romtone::${tool})
    set(${out_var} romtone::${tool} PARENT_SCOPE)
  elseif(TARGET ${tool})
    set(${out_var} ${tool} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${fn}: no ${tool} command; call find_package(romtone) first")
  endif()
endfunction()

# Sets paths_var to the absolute paths of the sounds, and names_var to their file
# names, failing, naming the sound, when one holds a ";" (CMake would take it for
# two) or does not exist; a file made by a custom command of the build exists once
# it is made.
function(_romtone_sound_paths fn owner sounds paths_var names_var)
  set(paths "")
  foreach(sound IN LISTS sounds)
    if(sound MATCHES ";")
      message(FATAL_ERROR "${fn}: ${owner}: the sound path \"${sound}\" holds a \";\", which CMake takes "
                          "as a list separator; rename the file")
    endif()
    cmake_path(ABSOLUTE_PATH sound BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE path)
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
      get_source_file_property(generated "${path}" GENERATED)
      if(NOT generated)
        message(FATAL_ERROR "${fn}: ${owner}: no sound file ${path}")
      endif()
    endif()
    list(APPEND paths "${path}")
  endforeach()
  # The paths are absolute and normalized: each file name follows the last "/".
  list(TRANSFORM paths REPLACE "^.*/" "" OUTPUT_VARIABLE names)
  set(${paths_var} "${paths}" PARENT_SCOPE)
  set(${names_var} "${names}" PARENT_SCOPE)
endfunction()

# Sets out_var to the names xxd -i gives files of these names, all at once: every
# byte other than a letter, a digit or "_" becomes "_" (so a letter outside ASCII
# gives one "_" for each of its bytes), and a name that starts with a digit gets
# "__" in front.
function(_romtone_default_ids file_names out_var)
  list(TRANSFORM file_names REPLACE "[^A-Za-z0-9_]" "_" OUTPUT_VARIABLE ids)
  list(TRANSFORM ids REPLACE "^([0-9])" "__\\1")
  set(${out_var} "${ids}" PARENT_SCOPE)
endfunction()

# Sets romtone_command and romtone_info in the caller to the romtone and
# romtone-info targets, for fn.
macro(_romtone_tools fn)
  _romtone_tool(${fn} romtone romtone_command)
  _romtone_tool(${fn} romtone-info romtone_info)
endmacro()

# Adds the build step that converts source in dir under the name id (romtone writes
# beside its input, so the source tree stays clean), giving dir/id.txt, and with
# rate TRUE dir/id.rate, the sound's sample rate. The sound stands in dir as a link
# where the build machine makes links freely, and as a copy made by the step
# elsewhere. A refused sound fails the step with romtone's message and
# romtone-info's lines. The step runs again when the sound or a tool changes.
#   romtone, info_target: the tools, as _romtone_tools finds them
function(_romtone_convert_sound romtone info_target source dir id comment rate)
  set(outputs "${dir}/${id}.txt")
  set(read_rate "")
  if(rate)
    list(PREPEND outputs "${dir}/${id}.rate")
    set(read_rate COMMAND ${info_target} --rate "${id}" > "${id}.rate")
  endif()
  set(stand_in "")
  if(CMAKE_HOST_WIN32)
    set(stand_in BYPRODUCTS "${dir}/${id}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${id}")
  else()
    # A link that a configure before made is kept as it is.
    set(linked "")
    if(IS_SYMLINK "${dir}/${id}")
      file(READ_SYMLINK "${dir}/${id}" linked)
    endif()
    if(NOT linked STREQUAL source)
      file(CREATE_LINK "${source}" "${dir}/${id}" SYMBOLIC)
    endif()
  endif()
  # romtone_explain.cmake fails the step whatever romtone-info says. Only a
  # COMMAND's first word is taken for a target's file by itself.
  add_custom_command(
    OUTPUT ${outputs}
    ${stand_in}
    COMMAND ${romtone} "${id}" || "${CMAKE_COMMAND}" "-DINFO=$<TARGET_FILE:${info_target}>" "-DSOUND=${source}"
            -P "${_romtone_module_dir}/romtone_explain.cmake"
    ${read_rate}
    WORKING_DIRECTORY "${dir}"
    DEPENDS "${source}" ${romtone} ${info_target}
    COMMENT "${comment}"
    VERBATIM)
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

  _romtone_tools(${fn})

  get_target_property(binary_dir "${arg_TARGET}" BINARY_DIR)
  set(sound_dir "${binary_dir}/romtone_sounds/${arg_TARGET}")
  file(MAKE_DIRECTORY "${sound_dir}")
  # Names already used by this target, over every call: one folder holds them all.
  get_target_property(names "${arg_TARGET}" ROMTONE_SOUND_NAMES)
  if(NOT names)
    set(names "")
  endif()
  set(texts "")
  _romtone_sound_paths(${fn} "${arg_TARGET}" "${arg_SOUNDS}" paths file_names)
  _romtone_default_ids("${file_names}" ids)
  foreach(source file_name id IN ZIP_LISTS paths file_names ids)
    if(file_name IN_LIST names OR id IN_LIST names)
      message(FATAL_ERROR "${fn}: ${arg_TARGET} has two sounds named ${file_name} or ${id}")
    endif()
    list(APPEND names "${file_name}" "${id}")
    # The build's rules name only id.txt, which any build tool takes whatever the
    # file is called; the code's "<file name>.txt" includes it, where that is
    # another file.
    _romtone_convert_sound(${romtone_command} ${romtone_info} "${source}" "${sound_dir}" "${id}"
                           "Converting sound ${file_name} for ${arg_TARGET}" FALSE)
    if(NOT file_name STREQUAL id)
      file(CONFIGURE OUTPUT "${sound_dir}/${file_name}.txt" CONTENT "#include \"${id}.txt\"\n")
    endif()
    list(APPEND texts "${sound_dir}/${id}.txt")
  endforeach()
  set_target_properties("${arg_TARGET}" PROPERTIES ROMTONE_SOUND_NAMES "${names}")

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

  get_target_property(type "${arg_TARGET}" TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories("${arg_TARGET}" INTERFACE "${sound_dir}")
  else()
    target_include_directories("${arg_TARGET}" PRIVATE "${sound_dir}")
  endif()
endfunction()
