# romtone_add_sound_library(<name> SOUNDS <file.wav>... [SECTION <section>])
#
# Creates the static C library <name> that holds each sound under a name of its
# own, and the header <name>.h that declares them, on the library's public
# include path. A sound's name is made from its file name as xxd -i makes it:
# every byte other than a letter, a digit or "_" becomes "_", and a name that
# starts with a digit gets "__" in front (beep.wav: beep_wav, 2beep.wav:
# __2beep_wav). Each sound gives
#     const char beep_wav[];               the values romtone writes for it
#     const unsigned int beep_wav_len;     their number
# in an object file of its own, so that a program that links the library carries
# only the sounds it uses. With SECTION every array goes into that section, as
# __attribute__((section("<section>"))) puts it: ".progmem.data" keeps the
# sounds in flash on AVR.
#
# At build time each sound is copied into a folder of the current binary
# directory and converted there by romtone, as romtone_add_sounds does: a sound
# that changes is converted and compiled again, and a sound romtone refuses
# fails the build with romtone's message. Relative paths are taken from the
# current source directory. The library is compiled with the project's C
# compiler, so C must be enabled.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/romtone_add_sounds.cmake")

function(romtone_add_sound_library name)
  set(fn romtone_add_sound_library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SECTION" "SOUNDS")
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${fn}: unexpected arguments: ${arg_UNPARSED_ARGUMENTS} ${arg_KEYWORDS_MISSING_VALUES}")
  endif()
  if(NOT arg_SOUNDS)
    message(FATAL_ERROR "${fn}: no SOUNDS given for ${name}")
  endif()
  if(arg_SECTION MATCHES "[\"\\\\\n]")
    message(FATAL_ERROR "${fn}: the section name \"${arg_SECTION}\" of ${name} holds a quote, a backslash or a line end")
  endif()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages)
    message(FATAL_ERROR "${fn}: ${name} is compiled as C, and this project has not enabled C; "
                        "name C in project() or call enable_language(C)")
  endif()
  _romtone_command(${fn} command)

  set(dir "${CMAKE_CURRENT_BINARY_DIR}/romtone_sound_library/${name}")
  set(include_dir "${dir}/include")
  file(MAKE_DIRECTORY "${include_dir}")
  set(attribute "")
  if(DEFINED arg_SECTION)
    set(attribute "__attribute__((section(\"${arg_SECTION}\")))\n")
  endif()

  set(symbols "")
  set(owners "")
  set(texts "")
  set(objects "")
  set(declarations "")
  foreach(sound IN LISTS arg_SOUNDS)
    cmake_path(ABSOLUTE_PATH sound BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE source)
    _romtone_require_sound(${fn} "${source}" "${name}")
    cmake_path(GET source FILENAME file_name)
    # As xxd -i: byte by byte, so a letter outside ASCII gives one "_" for each of its bytes.
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" id "${file_name}")
    if(id MATCHES "^[0-9]")
      set(id "__${id}")
    endif()
    foreach(symbol IN ITEMS "${id}" "${id}_len")
      list(FIND symbols "${symbol}" taken)
      if(taken GREATER_EQUAL 0)
        list(GET owners ${taken} other)
        message(FATAL_ERROR "${fn}: ${name}: the sounds ${other} and ${source} would both give the name ${symbol}")
      endif()
      list(APPEND symbols "${symbol}")
      list(APPEND owners "${source}")
    endforeach()

    # The copy and the text take the sound's name: it is safe in a file name, in
    # #include and in every build tool's rules, whatever the sound's file is called.
    _romtone_convert_sound(${command} "${source}" "${dir}" "${id}" "Converting sound ${file_name} for ${name}")
    string(REPLACE "*/" "* /" comment_name "${file_name}")
    file(CONFIGURE OUTPUT "${dir}/${id}.c" @ONLY CONTENT
"/* The sound ${comment_name} as ${id}, for the library ${name}. */
#include \"${name}.h\"

#define samplewave ${id}
${attribute}#include \"${id}.txt\"
#undef samplewave

const unsigned int ${id}_len = sizeof ${id};
")
    set_source_files_properties("${dir}/${id}.c" PROPERTIES OBJECT_DEPENDS "${dir}/${id}.txt")
    list(APPEND texts "${dir}/${id}.txt")
    list(APPEND objects "${dir}/${id}.c")
    string(APPEND declarations "
/* ${comment_name} */
extern const char ${id}[];
extern const unsigned int ${id}_len;
")
  endforeach()

  string(MAKE_C_IDENTIFIER "ROMTONE_SOUNDS_${name}_H" guard)
  string(TOUPPER "${guard}" guard)
  set(where "")
  if(DEFINED arg_SECTION)
    set(where " (in the section ${arg_SECTION})")
  endif()
  file(CONFIGURE OUTPUT "${include_dir}/${name}.h" @ONLY CONTENT
"/* The sounds of the library ${name}, made by romtone_add_sound_library. Each
 * array holds the values romtone writes for its sound${where}, and the
 * unsigned int named as the array with _len after it holds their number. The
 * values are unsigned bytes, 0x80 for silence: read them through unsigned char
 * where char is signed. */
#ifndef ${guard}
#define ${guard}

#ifdef __cplusplus
extern \"C\" {
#endif
${declarations}
#ifdef __cplusplus
}
#endif

#endif
")

  add_library(${name} STATIC ${objects} ${texts} "${include_dir}/${name}.h")
  target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${include_dir}>")
  # The values are bytes: a compiler whose char is signed would warn about each
  # one above 0x7f. The arrays are read as bytes whatever char is elsewhere.
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-funsigned-char>
                                         $<$<COMPILE_LANG_AND_ID:C,MSVC>:/J>)
endfunction()
