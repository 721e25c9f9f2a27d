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
# and ``a_b.wav``, or names that differ only in case) fail configuring, as do a
# name that no file may have on Windows (a sound named ``aux`` or ``con``), a
# path that a build tool's rules cannot hold, and a build folder whose path holds
# what CMake refuses in a build step's files (#, <, >) or in a list ([, ]).
# Example::
#
#   find_package(romtone 1 REQUIRED)
#   add_executable(player main.c)
#   romtone_add_sounds(TARGET player SOUNDS sounds/beep.wav)
#
# It uses the romtone::romtone-sounds of the installed package, or, inside the
# romtone project itself, the command being built.
include_guard(GLOBAL)

include("${CMAKE_CURRENT_LIST_DIR}/romtone_sound_helpers.cmake")

# Adds a build step for each sound: romtone-sounds on the sound's own path, so that
# nothing can stand in for it, writing romtone's text in dir, where it runs; again
# when the sound or the command changes. The build's rules name only id.txt, which
# any build tool takes whatever the file is called; the code's "<file name>.txt"
# includes it, where that is another file.
#   _romtone_sounds_text_steps(<target> <dir> TOOL <tool> PATHS <path>... FILE_NAMES <name>... IDS <id>...)
function(_romtone_sounds_text_steps target dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL" "PATHS;FILE_NAMES;IDS")
  foreach(source file_name id IN ZIP_LISTS arg_PATHS arg_FILE_NAMES arg_IDS)
    add_custom_command(OUTPUT "${dir}/${id}.txt"
                       COMMAND ${arg_TOOL} --text . "${source}"
                       DEPENDS "${source}" ${arg_TOOL}
                       WORKING_DIRECTORY "${dir}"
                       COMMENT "Converting sound ${file_name} for ${target}"
                       VERBATIM)
    if(NOT file_name STREQUAL id)
      _romtone_write_if_changed("${dir}/${file_name}.txt" "#include \"${id}.txt\"\n")
    endif()
  endforeach()
endfunction()

# Makes the target's texts before it is compiled, through a target of their own
# that works wherever the target was defined, and once the names' check
# (check_target, where there is one) has passed; puts dir on the target's include
# path.
#   _romtone_sounds_build_order(<target> <dir> CHECK_TARGET <target> IDS <id>...)
function(_romtone_sounds_build_order target dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "CHECK_TARGET" "IDS")
  _romtone_id_files(texts "${dir}" .txt ${arg_IDS})
  set(sounds_target "${target}_romtone_sounds")
  set(index 1)
  while(TARGET "${sounds_target}")
    math(EXPR index "${index} + 1")
    set(sounds_target "${target}_romtone_sounds_${index}")
  endwhile()
  add_custom_target("${sounds_target}" DEPENDS ${texts})
  add_dependencies("${target}" "${sounds_target}")
  if(arg_CHECK_TARGET)
    add_dependencies("${sounds_target}" ${arg_CHECK_TARGET})
  endif()

  get_target_property(type "${target}" TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories("${target}" INTERFACE "${dir}")
  else()
    target_include_directories("${target}" PRIVATE "${dir}")
  endif()
endfunction()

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
  _romtone_sound_folder(${fn} "${arg_TARGET}" "${sound_dir}")
  _romtone_sound_paths(FUNCTION ${fn} OWNER "${arg_TARGET}" SOUNDS ${arg_SOUNDS} PATHS paths FILE_NAMES file_names)
  _romtone_default_ids("${file_names}" ids)
  _romtone_sounds_text_steps("${arg_TARGET}" "${sound_dir}" TOOL ${tool} PATHS ${paths} FILE_NAMES ${file_names}
                             IDS ${ids})
  # The sounds of every call for this target: one folder holds all their texts.
  get_target_property(lines "${arg_TARGET}" ROMTONE_SOUND_LINES)
  if(NOT lines)
    set(lines "")
  endif()
  list(APPEND lines ${paths})
  set_target_properties("${arg_TARGET}" PROPERTIES ROMTONE_SOUND_LINES "${lines}")
  _romtone_sound_names(FUNCTION ${fn} OWNER "${arg_TARGET}" DIR "${sound_dir}" ARGUMENTS_FILE "${sound_dir}/sounds.args"
                       TOOL ${tool} CHECK_TARGET check_target LINES ${lines} CHECK --check --text)
  _romtone_sounds_build_order("${arg_TARGET}" "${sound_dir}" CHECK_TARGET "${check_target}" IDS ${ids})
endfunction()
