# romtone_add_sounds(TARGET <target> SOUNDS <file.wav>...)
#
# Embeds sounds in <target>: at build time each sound is copied into a folder of
# the target's binary directory and converted there by romtone, and that folder
# goes on the target's include path, so that its code writes
#     #include "beep.wav.txt"
# A sound that changes is converted again. A sound romtone refuses fails the
# build, and romtone's message is in the build output. A sound that does not
# exist fails at configure time. Relative paths are taken from the current source
# directory.
#
# It uses the romtone::romtone of the installed package, or, inside the romtone
# project itself, the romtone target being built.
include_guard(GLOBAL)

# Sets out_var to the romtone command to run, for the function fn.
function(_romtone_command fn out_var)
  if(TARGET romtone::romtone)
    set(${out_var} romtone::romtone PARENT_SCOPE)
  elseif(TARGET romtone)
    set(${out_var} romtone PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${fn}: no romtone command; call find_package(romtone) first")
  endif()
endfunction()

# Fails, naming the file, when the sound source of owner does not exist; a file
# made by a custom command of the build exists once it is made.
function(_romtone_require_sound fn source owner)
  get_source_file_property(generated "${source}" GENERATED)
  if(NOT generated AND (NOT EXISTS "${source}" OR IS_DIRECTORY "${source}"))
    message(FATAL_ERROR "${fn}: ${owner}: no sound file ${source}")
  endif()
endfunction()

# Adds the build step that copies source into dir as copy_name and converts the copy
# there (romtone writes beside its input, so the source tree stays clean), giving
# dir/copy_name.txt. The step runs again when the sound or romtone changes.
function(_romtone_convert_sound command source dir copy_name comment)
  add_custom_command(
    OUTPUT "${dir}/${copy_name}.txt"
    BYPRODUCTS "${dir}/${copy_name}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy_name}"
    COMMAND ${command} "${copy_name}"
    WORKING_DIRECTORY "${dir}"
    DEPENDS "${source}" ${command}
    COMMENT "${comment}"
    VERBATIM)
endfunction()

function(romtone_add_sounds)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET" "SOUNDS")
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "romtone_add_sounds: unexpected arguments: ${arg_UNPARSED_ARGUMENTS} ${arg_KEYWORDS_MISSING_VALUES}")
  endif()
  if(NOT arg_TARGET OR NOT TARGET "${arg_TARGET}")
    message(FATAL_ERROR "romtone_add_sounds: TARGET must name an existing target, got \"${arg_TARGET}\"")
  endif()
  if(NOT arg_SOUNDS)
    message(FATAL_ERROR "romtone_add_sounds: no SOUNDS given for ${arg_TARGET}")
  endif()
  _romtone_command(romtone_add_sounds command)

  get_target_property(binary_dir "${arg_TARGET}" BINARY_DIR)
  set(sound_dir "${binary_dir}/romtone_sounds/${arg_TARGET}")
  file(MAKE_DIRECTORY "${sound_dir}")
  # Names already used by this target, over every call: one folder holds them all.
  get_target_property(names "${arg_TARGET}" ROMTONE_SOUND_NAMES)
  if(NOT names)
    set(names "")
  endif()
  set(texts "")
  foreach(sound IN LISTS arg_SOUNDS)
    cmake_path(ABSOLUTE_PATH sound BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE source)
    _romtone_require_sound(romtone_add_sounds "${source}" "${arg_TARGET}")
    cmake_path(GET source FILENAME name)
    if(name IN_LIST names)
      message(FATAL_ERROR "romtone_add_sounds: ${arg_TARGET} has two sounds named ${name}")
    endif()
    list(APPEND names "${name}")
    _romtone_convert_sound(${command} "${source}" "${sound_dir}" "${name}" "Converting sound ${name} for ${arg_TARGET}")
    list(APPEND texts "${sound_dir}/${name}.txt")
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
