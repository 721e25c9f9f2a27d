# romtone_add_sound_library(<name> SOUNDS <file.wav>... [NAMES <id>...] [SECTION <section>])
#
# Creates the static C library <name> that holds each sound under a name of its
# own, and the header <name>.h that declares them, on the library's public
# include path. Each sound gives
#     const char beep_wav[];               the values romtone writes for it
#     const unsigned int beep_wav_len;     their number
#     const unsigned int beep_wav_rate;    its sample rate in Hz
# in an object file of its own, so that a program that links the library carries
# only the sounds it uses. A sound's name is made from its file name as xxd -i
# makes it: every byte other than a letter, a digit or "_" becomes "_", and a name
# that starts with a digit gets "__" in front (beep.wav: beep_wav, 2beep.wav:
# __2beep_wav). NAMES gives the sounds names of one's own instead, one for each
# sound of SOUNDS, in the same order. Configuring fails, naming the sound, when a
# name is not a C identifier, is a keyword of C or C++, or gives a name that
# another sound's name gives too. With SECTION every array goes into that
# section, as __attribute__((section("<section>"))) puts it: ".progmem.data"
# keeps the sounds in flash on AVR.
#
# At build time each sound is converted by romtone in a folder of the current
# binary directory, and its rate read by romtone-info: a sound that changes is
# converted and compiled again, and a sound romtone refuses fails the build with
# romtone's message and romtone-info's line saying why. Relative paths are taken
# from the current source directory. The library is compiled with the project's C
# compiler, so C must be enabled.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/romtone_add_sounds.cmake")

# ---- Helpers of romtone_add_sound_library ----

# The keywords of C (to C23) and C++ (to C++20), which no sound's name may be.
set(_romtone_keywords
    alignas alignof and and_eq asm atomic_cancel atomic_commit atomic_noexcept auto bitand bitor bool
    break case catch char char8_t char16_t char32_t class compl concept const consteval constexpr
    constinit const_cast continue co_await co_return co_yield decltype default delete do double
    dynamic_cast else enum explicit export extern false float for friend goto if inline int long
    mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public
    reflexpr register reinterpret_cast requires restrict return short signed sizeof static
    static_assert static_cast struct switch synchronized template this thread_local throw true try
    typedef typeid typename typeof typeof_unqual union unsigned using virtual void volatile wchar_t
    while xor xor_eq _Alignas _Alignof _Atomic _BitInt _Bool _Complex _Decimal128 _Decimal32
    _Decimal64 _Generic _Imaginary _Noreturn _Static_assert _Thread_local)

list(JOIN _romtone_keywords "|" _romtone_keyword_regex)
set(_romtone_keyword_regex "^(${_romtone_keyword_regex})$")

# Fails, naming the sound, when a name cannot name its array in C and C++ or gives
# a name (<id>, <id>_len, <id>_rate) that another sound's gives too. The whole list
# is checked at once; the sound to blame is looked for only when one is wrong.
function(_romtone_check_ids fn name sources ids)
  set(bad ${ids})
  list(FILTER bad EXCLUDE REGEX "^[A-Za-z_][A-Za-z0-9_]*$")
  set(keywords ${ids})
  list(FILTER keywords INCLUDE REGEX "${_romtone_keyword_regex}")
  list(TRANSFORM ids APPEND "_len" OUTPUT_VARIABLE lengths)
  list(TRANSFORM ids APPEND "_rate" OUTPUT_VARIABLE rates)
  set(symbols ${ids} ${lengths} ${rates})
  list(LENGTH symbols count)
  list(REMOVE_DUPLICATES symbols)
  list(LENGTH symbols distinct)
  if(NOT bad AND NOT keywords AND count EQUAL distinct)
    return()
  endif()
  foreach(source id IN ZIP_LISTS sources ids)
    if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${fn}: ${name}: the name \"${id}\" of the sound ${source} is not a C identifier")
    endif()
    if(id MATCHES "${_romtone_keyword_regex}")
      message(FATAL_ERROR "${fn}: ${name}: the name \"${id}\" of the sound ${source} is a keyword of C or C++")
    endif()
    foreach(symbol IN ITEMS "${id}" "${id}_len" "${id}_rate")
      if(DEFINED owner_${symbol})
        message(FATAL_ERROR "${fn}: ${name}: the sounds ${owner_${symbol}} and ${source} "
                            "would both give the name ${symbol}")
      endif()
      set(owner_${symbol} "${source}")
    endforeach()
  endforeach()
endfunction()

# The C source of one sound: its values, their number and its rate, in the object
# file of its own. It declares its own names rather than include <name>.h, which
# declares every sound's: compiling that header once a sound would make a
# library's build grow as the square of its sounds.
#   comment_name: the sound's file name, safe inside a comment
function(_romtone_sound_source file dir id name comment_name attribute)
  set(content
"/* The sound ${comment_name} as ${id}, for the library ${name}. */
extern const char ${id}[];
extern const unsigned int ${id}_len;
extern const unsigned int ${id}_rate;

#define samplewave ${id}
${attribute}#include \"${id}.txt\"
#undef samplewave

const unsigned int ${id}_len = sizeof ${id};
const unsigned int ${id}_rate =
#include \"${id}.rate\"
;
")
  # Written only when it changes, so that configuring again compiles nothing.
  set(old "")
  if(EXISTS "${file}")
    file(READ "${file}" old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${file}" "${content}")
  endif()
  # The step that makes the text makes the rate too.
  set_source_files_properties("${file}" PROPERTIES OBJECT_DEPENDS "${dir}/${id}.txt")
endfunction()

# The header <name>.h that declares the sounds.
function(_romtone_library_header file name section declarations)
  string(MAKE_C_IDENTIFIER "ROMTONE_SOUNDS_${name}_H" guard)
  string(TOUPPER "${guard}" guard)
  set(where "")
  if(NOT section STREQUAL "")
    set(where " (in the section ${section})")
  endif()
  file(CONFIGURE OUTPUT "${file}" @ONLY CONTENT
"/* The sounds of the library ${name}, made by romtone_add_sound_library. Each
 * array holds the values romtone writes for its sound${where}, the unsigned
 * int named as the array with _len after it holds their number, and the one
 * with _rate after it the sound's sample rate in Hz. The values are unsigned
 * bytes, 0x80 for silence: read them through unsigned char where char is
 * signed. */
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
endfunction()

# ---- romtone_add_sound_library ----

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
  if(arg_SECTION MATCHES "[\"\\\\\n]")
    message(FATAL_ERROR "${fn}: the section name \"${arg_SECTION}\" of ${name} holds a quote, a backslash or a line end")
  endif()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages)
    message(FATAL_ERROR "${fn}: ${name} is compiled as C, and this project has not enabled C; "
                        "name C in project() or call enable_language(C)")
  endif()

  _romtone_tools(${fn})

  set(dir "${CMAKE_CURRENT_BINARY_DIR}/romtone_sound_library/${name}")
  set(include_dir "${dir}/include")
  file(MAKE_DIRECTORY "${include_dir}")
  set(attribute "")
  if(DEFINED arg_SECTION)
    set(attribute "__attribute__((section(\"${arg_SECTION}\")))\n")
  endif()

  _romtone_sound_paths(${fn} "${name}" "${arg_SOUNDS}" paths file_names)
  if(DEFINED arg_NAMES)
    set(ids "${arg_NAMES}")
  else()
    _romtone_default_ids("${file_names}" ids)
  endif()
  _romtone_check_ids(${fn} "${name}" "${paths}" "${ids}")

  set(entries "")
  foreach(source id file_name IN ZIP_LISTS paths ids file_names)
    # The files of the sound take its name: it is safe in a file name, in #include
    # and in every build tool's rules, whatever the sound's file is called.
    _romtone_convert_sound(${romtone_command} ${romtone_info} "${source}" "${dir}" "${id}"
                           "Converting sound ${file_name} for ${name}" TRUE)
    string(REPLACE "*/" "* /" comment_name "${file_name}")
    _romtone_sound_source("${dir}/${id}.c" "${dir}" "${id}" "${name}" "${comment_name}" "${attribute}")
    list(APPEND entries "${id}/${comment_name}")
  endforeach()
  # The declarations made at once: appending to a long text copies it. A ";" would
  # split the list, so a control character stands for it until the end.
  string(ASCII 1 semicolon)
  list(TRANSFORM entries REPLACE "^([^/]*)/(.*)$" "
/* \\2 */
extern const char \\1[]${semicolon}
extern const unsigned int \\1_len${semicolon}
extern const unsigned int \\1_rate${semicolon}
" OUTPUT_VARIABLE declarations)
  string(JOIN "" declarations ${declarations})
  string(REPLACE "${semicolon}" ";" declarations "${declarations}")
  _romtone_library_header("${include_dir}/${name}.h" "${name}" "${arg_SECTION}" "${declarations}")

  # The paths are made once from the short names: appending to a long list copies it.
  list(TRANSFORM ids PREPEND "${dir}/" OUTPUT_VARIABLE stems)
  list(TRANSFORM stems APPEND ".c" OUTPUT_VARIABLE sources)
  # Each C file's OBJECT_DEPENDS brings in the build step that makes its text.
  add_library(${name} STATIC ${sources} "${include_dir}/${name}.h")
  target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${include_dir}>")
  # The values are bytes: a compiler whose char is signed would warn about each
  # one above 0x7f. The arrays are read as bytes whatever char is elsewhere.
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-funsigned-char>
                                         $<$<COMPILE_LANG_AND_ID:C,MSVC>:/J>)
endfunction()
