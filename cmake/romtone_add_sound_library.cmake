# romtone_add_sound_library
# -------------------------
#
# Creates a static C library that holds each sound under a name of its own::
#
#   romtone_add_sound_library(<name> SOUNDS <file>... [NAMES <id>...] [SECTION <section> | FAR]
#                             [RATE <hz> | FIT <bytes>] [GAIN <db> | NORMALIZE] [NO_DITHER]
#                             [CODEC pcm|ima])
#
# ``<name>``
#   The library, and its header ``<name>.h`` on the include path of whatever
#   links it. For each sound the header declares
#   ``const char beep_wav[]`` (the values romtone writes for it),
#   ``const unsigned int beep_wav_len`` (their number),
#   ``const unsigned long beep_wav_rate`` (its sample rate in Hz),
#   ``const unsigned char beep_wav_codec`` (0, 8-bit values) and
#   ``const unsigned long beep_wav_samples`` (its number of samples), each sound in an
#   object file of its own, so that a program carries only the sounds it uses; and
#   ``<table>[]``, every sound's ``struct romtone_sound`` in the order of SOUNDS,
#   with ``<table>_count``, where ``<table>`` is ``<name>`` made a C name as a
#   sound's is. Only a program that uses the table links every sound.
# ``SOUNDS``
#   The sounds, in any format romtone-sounds reads (WAV of every kind, AIFF,
#   FLAC, Ogg, MP3: ``romtone-sounds --version`` lists them). A file romtone
#   converts as it stands, given none of the keywords below that change values,
#   holds romtone's values; any other is mixed to mono and brought to 8 bits.
#   Relative paths are taken from the current source directory. A sound's name is made from its file name as xxd -i makes it:
#   every byte other than a letter, a digit or "_" becomes "_", and a name that
#   starts with a digit gets "__" in front (``2beep.wav``: ``__2beep_wav``).
# ``NAMES``
#   Names of one's own instead, one for each sound of SOUNDS, in the same order.
# ``SECTION``
#   Puts every array in that section, as ``__attribute__((section(...)))`` does:
#   ``.progmem.data`` keeps the sounds in flash on AVR. A section's name holds
#   only letters, digits, dots, underscores and dollar signs.
# ``FAR``
#   ``--far``, for an ATmega2560: each sound anywhere in its flash, also past
#   64 KiB and longer than the 32767 bytes avr-gcc allows one array, in parts in
#   the section ``.romtone_far`` after the code; the header declares
#   ``const unsigned long beep_wav_parts[]``, their 32-bit flash addresses, and
#   ``const unsigned long beep_wav_len`` instead of the array and its
#   ``unsigned int`` length, and the table gives the parts.
# ``RATE``
#   Resamples every sound to ``<hz>`` (romtone-sounds' ``--rate``).
# ``FIT``
#   The highest rate at which all the library's sounds together take at most
#   ``<bytes>`` (``--fit``): one build step then reads all of them, since the
#   rate depends on every one, and a sound that changes converts them all again.
# ``GAIN``, ``NORMALIZE``, ``NO_DITHER``
#   ``--gain <db>``, ``--normalize`` (the peak to full scale) and ``--no-dither``
#   (rounding, where 8 bits are made from more).
# ``CODEC``
#   ``--codec``: ``pcm``, the values themselves, or ``ima``, IMA ADPCM.
#
# Configuring fails, naming the sound, when a name is not a C identifier, is a
# keyword of C or C++, is reserved (a given one starting with "__" or "_" and a
# capital), is a name of the C library, main, setup or loop, starts with
# ROMTONE_, is a device's name on Windows or is longer than 200 bytes, gives a
# name that another sound's gives too or differs from another's only in case, or
# one that another library of the same directory gives; when SECTION is no
# section's name, or FAR is given with it; when RATE or FIT is no whole number, GAIN no number, or CODEC
# neither pcm nor ima, when RATE and FIT or GAIN and NORMALIZE are both given,
# or a value is one romtone-sounds refuses; or when a path is one that a build
# tool's rules cannot hold.
# The library's files are written in a folder of its own in the build folder,
# ``romtone_sound_library/<name>``, and never beside the sources, also where the
# build folder is the source folder. At build time romtone-sounds writes each
# sound's C file from the sound's own path: a sound that changes is converted and
# compiled again, and one no reader takes, or of 0 Hz, fails the build with the
# reason. C must be enabled.
# Example::
#
#   find_package(romtone 1 REQUIRED)
#   romtone_add_sound_library(sounds SOUNDS beep.wav chime.wav SECTION .progmem.data)
#   target_link_libraries(player PRIVATE sounds)
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/romtone_sound_helpers.cmake")

# Each helper below does one part of romtone_add_sound_library; fn names it in
# their messages, name the library.

# Fails, saying why, on arguments that cannot make a library, as the calling
# romtone_add_sound_library parsed them into its arg_* variables (which a function
# sees): an unknown one, no SOUNDS, not as many NAMES as SOUNDS, C not enabled, or a
# SECTION that is no section's name or comes with FAR; a RATE, GAIN, FIT or CODEC that is no value of
# its kind, or two keywords of which romtone-sounds takes one.
#   _romtone_library_arguments(<fn> <name>)
function(_romtone_library_arguments fn name)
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
  # romtone-sounds' rule, applied here when configuring also inside the romtone project.
  if(DEFINED arg_SECTION AND NOT arg_SECTION MATCHES "^[A-Za-z0-9._$]+$")
    message(FATAL_ERROR "${fn}: ${name}: the section name \"${arg_SECTION}\" is not a name: it may hold only "
                        "letters, digits, dots, underscores and dollar signs, and at least one")
  endif()
  if(DEFINED arg_SECTION AND arg_FAR)
    message(FATAL_ERROR "${fn}: ${name}: FAR puts the sounds in a section of its own, .romtone_far: give SECTION or "
                        "FAR, not both")
  endif()
  # Values of the right kind; their ranges are romtone-sounds' own, which its check applies.
  set(keywords RATE FIT GAIN CODEC)
  set(patterns "^[0-9]+$" "^[0-9]+$" "^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)$" "^(pcm|ima)$")
  set(kinds "a whole number of Hz" "a whole number of bytes" "a number of dB" "pcm or ima")
  foreach(keyword pattern kind IN ZIP_LISTS keywords patterns kinds)
    if(DEFINED arg_${keyword} AND NOT arg_${keyword} MATCHES "${pattern}")
      message(FATAL_ERROR "${fn}: ${name}: ${keyword} takes ${kind}, not \"${arg_${keyword}}\"")
    endif()
  endforeach()
  if(DEFINED arg_RATE AND DEFINED arg_FIT)
    message(FATAL_ERROR "${fn}: ${name}: RATE and FIT both set the rate: give one of them")
  endif()
  if(DEFINED arg_GAIN AND arg_NORMALIZE)
    message(FATAL_ERROR "${fn}: ${name}: NORMALIZE sets the gain itself, the peak at full scale: give GAIN or "
                        "NORMALIZE, not both")
  endif()
endfunction()

# Sets FORM to romtone-sounds' options for the arrays' section, codec and form
# (SECTION, CODEC, FAR), which every step takes, and SHAPING to those that shape the
# sounds (RATE, GAIN, NORMALIZE, NO_DITHER), which the steps that convert them take;
# FIT, which only the library's one step for all its sounds takes, is that step's.
# Each value is the keyword's as given to romtone_add_sound_library, empty where it
# was not.
#   _romtone_library_options(SECTION <section> CODEC <codec> FAR <bool> RATE <hz> GAIN <db>
#                            NORMALIZE <bool> NO_DITHER <bool> FORM <var> SHAPING <var>)
function(_romtone_library_options)
  cmake_parse_arguments(PARSE_ARGV 0 given "" "SECTION;CODEC;FAR;RATE;GAIN;NORMALIZE;NO_DITHER;FORM;SHAPING" "")
  foreach(kind IN ITEMS FORM SHAPING)
    set(options "")
    if(kind STREQUAL "FORM")
      set(valued SECTION CODEC)
      set(valued_options --section --codec)
      set(switches FAR)
      set(switch_options --far)
    else()
      set(valued RATE GAIN)
      set(valued_options --rate --gain)
      set(switches NORMALIZE NO_DITHER)
      set(switch_options --normalize --no-dither)
    endif()
    foreach(keyword option IN ZIP_LISTS valued valued_options)
      if(NOT "${given_${keyword}}" STREQUAL "")
        list(APPEND options ${option} "${given_${keyword}}")
      endif()
    endforeach()
    foreach(keyword option IN ZIP_LISTS switches switch_options)
      if(given_${keyword})
        list(APPEND options ${option})
      endif()
    endforeach()
    set(${given_${kind}} "${options}" PARENT_SCOPE)
  endforeach()
endfunction()

# Sets IDS to the sounds' names, NAMES or xxd's, and LINES to romtone-sounds'
# argument for each: a name of one's own goes before the path, and the command
# names the rest as CMake does. Fails on a name that would not reach romtone-sounds
# whole (NAMES x=y, whose "=" would end the name in its line); the rest of the
# names' rules are romtone-sounds' own, which _romtone_sound_names applies.
#   _romtone_library_ids(<fn> <name> PATHS <path>... FILE_NAMES <name>... [NAMES <id>...] IDS <var> LINES <var>)
function(_romtone_library_ids fn name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "IDS;LINES" "PATHS;FILE_NAMES;NAMES")
  if(DEFINED arg_NAMES)
    set(ids "${arg_NAMES}")
    set(lines "")
    foreach(source id IN ZIP_LISTS arg_PATHS ids)
      if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "${fn}: ${name}: the name \"${id}\" of the sound ${source} is not a C identifier")
      endif()
      list(APPEND lines "${id}=${source}")
    endforeach()
  else()
    _romtone_default_ids("${arg_FILE_NAMES}" ids)
    set(lines "${arg_PATHS}")
  endif()
  set(${arg_IDS} "${ids}" PARENT_SCOPE)
  set(${arg_LINES} "${lines}" PARENT_SCOPE)
endfunction()

# Claims the names that the library defines in C for it among the libraries of
# this directory, which a program is likely to link together: two that define one
# name would have it take one for the other. Each sound defines its id and the id
# with each of romtone-sounds' suffixes (romtone_sound_names.cmake, made from its
# one table of them); a far one also its parts' addresses and every
# <id>_part<digits>, which are claimed as a pattern. The names within one library
# romtone-sounds checks.
#   _romtone_library_claim(<fn> <name> TABLE <table> FAR <bool> PATHS <path>... IDS <id>...)
function(_romtone_library_claim fn name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TABLE;FAR" "PATHS;IDS")
  get_property(count GLOBAL PROPERTY ROMTONE_SOUND_SUFFIX_count)
  get_property(suffixes GLOBAL PROPERTY ROMTONE_SOUND_SUFFIXES)
  get_property(parts GLOBAL PROPERTY ROMTONE_SOUND_SUFFIX_parts)
  get_property(part GLOBAL PROPERTY ROMTONE_SOUND_SUFFIX_part)
  if(arg_FAR)
    list(APPEND suffixes ${parts})
  endif()
  set(claims "${arg_TABLE}" "${arg_TABLE}${count}")
  set(owners "the table of ${name}" "the table of ${name}")
  set(patterns "")
  set(pattern_owners "")
  foreach(id path IN ZIP_LISTS arg_IDS arg_PATHS)
    list(APPEND claims "${id}")
    list(APPEND owners "${path}")
    foreach(suffix IN LISTS suffixes)
      list(APPEND claims "${id}${suffix}")
      list(APPEND owners "${path}")
    endforeach()
    if(arg_FAR)
      list(APPEND patterns "${id}${part}")
      list(APPEND pattern_owners "${path}")
    endif()
  endforeach()
  get_property(earlier_patterns DIRECTORY PROPERTY ROMTONE_SOUND_PART_PATTERNS)
  get_property(earlier_names DIRECTORY PROPERTY ROMTONE_SOUND_NAMES)
  foreach(claim owner IN ZIP_LISTS claims owners)
    get_property(earlier DIRECTORY PROPERTY "ROMTONE_SOUND_NAME_${claim}")
    set(shown "${claim}")
    # A name that an earlier far sound's parts take: <id>_part and digits (an id is a
    # C identifier, which a regular expression takes as it is).
    foreach(prefix IN LISTS earlier_patterns)
      if(NOT earlier AND claim MATCHES "^${prefix}[0-9]+$")
        get_property(earlier DIRECTORY PROPERTY "ROMTONE_SOUND_PART_${prefix}")
        set(shown "${claim} (a part of a far sound)")
      endif()
    endforeach()
    _romtone_claim_refusal(${fn} "${name}" "${shown}" "${owner}" "${earlier}")
    set_property(DIRECTORY PROPERTY "ROMTONE_SOUND_NAME_${claim}" "${owner}")
    set_property(DIRECTORY APPEND PROPERTY ROMTONE_SOUND_NAMES "${claim}")
  endforeach()
  # An earlier name that this library's far parts would take.
  foreach(prefix owner IN ZIP_LISTS patterns pattern_owners)
    foreach(earlier_name IN LISTS earlier_names)
      if(earlier_name MATCHES "^${prefix}[0-9]+$")
        get_property(earlier DIRECTORY PROPERTY "ROMTONE_SOUND_NAME_${earlier_name}")
        _romtone_claim_refusal(${fn} "${name}" "${earlier_name} (a part of a far sound)" "${owner}" "${earlier}")
      endif()
    endforeach()
    set_property(DIRECTORY PROPERTY "ROMTONE_SOUND_PART_${prefix}" "${owner}")
    set_property(DIRECTORY APPEND PROPERTY ROMTONE_SOUND_PART_PATTERNS "${prefix}")
  endforeach()
endfunction()

# Fails, saying who else takes it, where claim, which owner would give, is taken
# already (earlier names who takes it); else does nothing.
#   _romtone_claim_refusal(<fn> <name> <claim> <owner> <earlier>)
function(_romtone_claim_refusal fn name claim owner earlier)
  if(NOT earlier)
    return()
  elseif(owner MATCHES "^the table of ")
    message(FATAL_ERROR "${fn}: ${name}: the library's table would take the name ${claim}, as ${earlier} does in "
                        "this directory, and a program that links both would take one for the other; give the "
                        "library another name")
  else()
    message(FATAL_ERROR "${fn}: ${name}: ${owner} would give the name ${claim}, as ${earlier} does in this "
                        "directory, and a program that links both would take one for the other; name it "
                        "otherwise with NAMES")
  endif()
endfunction()

# Into <var>, the step's COMMAND that brings the times of FILE... up to now, for a
# generator that compares times alone: romtone-sounds leaves a C file that would
# not change as it was, older than its sound, which Make would convert again at
# every build. Ninja notes the step's run and looks again at what it wrote (restat),
# so that an unchanged file leaves what is built from it alone: none there.
#   _romtone_touch_outputs(<var> <file>...)
function(_romtone_touch_outputs var)
  set(touch "")
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    set(touch COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${ARGN})
  endif()
  set(${var} ${touch} PARENT_SCOPE)
endfunction()

# Adds a build step for each sound: romtone-sounds on the sound's own path, so that
# nothing can stand in for it, writing its C file in dir, where it runs; again when
# the sound or the command changes.
#   _romtone_library_sound_steps(<name> <dir> TOOL <tool> PATHS <path>... LINES <line>... IDS <id>...
#                                FILE_NAMES <name>... [OPTIONS <option>...])
function(_romtone_library_sound_steps name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL" "PATHS;LINES;IDS;FILE_NAMES;OPTIONS")
  foreach(source line id file_name IN ZIP_LISTS arg_PATHS arg_LINES arg_IDS arg_FILE_NAMES)
    _romtone_touch_outputs(touch "${dir}/${id}.c")
    add_custom_command(OUTPUT "${dir}/${id}.c"
                       COMMAND ${arg_TOOL} --no-header ${arg_OPTIONS} . "${line}"
                       ${touch}
                       DEPENDS "${source}" ${arg_TOOL}
                       WORKING_DIRECTORY "${dir}"
                       COMMENT "Converting sound ${file_name} for ${name}"
                       VERBATIM)
  endforeach()
endfunction()

# Adds the one build step that FIT takes: romtone-sounds on all the sounds of the
# argument file at once, writing every C file in dir, since the rate they fit at
# depends on each; again when any sound or the command changes.
#   _romtone_library_fit_step(<name> <dir> TOOL <tool> FIT <bytes> ARGUMENTS_FILE <file> PATHS <path>...
#                             IDS <id>... [OPTIONS <option>...])
function(_romtone_library_fit_step name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL;FIT;ARGUMENTS_FILE" "PATHS;IDS;OPTIONS")
  _romtone_id_files(outputs "${dir}" .c ${arg_IDS})
  _romtone_touch_outputs(touch ${outputs})
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${arg_TOOL} --no-header --fit ${arg_FIT} ${arg_OPTIONS} . "@${arg_ARGUMENTS_FILE}"
                     ${touch}
                     DEPENDS ${arg_PATHS} "${arg_ARGUMENTS_FILE}" ${arg_TOOL}
                     WORKING_DIRECTORY "${dir}"
                     COMMENT "Converting the sounds of ${name} to fit ${arg_FIT} bytes"
                     VERBATIM)
endfunction()

# Adds the build steps that convert the sounds: the one step of FIT (fit nonempty),
# or one a sound.
#   _romtone_library_conversion_steps(<name> <dir> TOOL <tool> FIT <bytes> ARGUMENTS_FILE <file>
#                                     PATHS <path>... LINES <line>... IDS <id>... FILE_NAMES <name>...
#                                     [OPTIONS <option>...])
function(_romtone_library_conversion_steps name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL;FIT;ARGUMENTS_FILE" "PATHS;LINES;IDS;FILE_NAMES;OPTIONS")
  if(NOT "${arg_FIT}" STREQUAL "")
    _romtone_library_fit_step("${name}" "${dir}" TOOL ${arg_TOOL} FIT "${arg_FIT}" ARGUMENTS_FILE "${arg_ARGUMENTS_FILE}"
                              PATHS ${arg_PATHS} IDS ${arg_IDS} OPTIONS ${arg_OPTIONS})
  else()
    _romtone_library_sound_steps("${name}" "${dir}" TOOL ${arg_TOOL} PATHS ${arg_PATHS} LINES ${arg_LINES}
                                 IDS ${arg_IDS} FILE_NAMES ${arg_FILE_NAMES} OPTIONS ${arg_OPTIONS})
  endif()
endfunction()

# Adds the library <name>: the sounds' C files, the table's and the header, written
# by their steps in dir, and the header's folder on the include path of whatever
# links it, once the names' check (check_target, where there is one) has passed. The
# header and the table are made from the names alone, the section, the codec and
# the form.
#   _romtone_library_target(<name> <dir> TOOL <tool> HEADER <header> TABLE <table> ARGUMENTS_FILE <file>
#                           CHECK_TARGET <target> IDS <id>... [FORM <option>...])
function(_romtone_library_target name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL;HEADER;TABLE;ARGUMENTS_FILE;CHECK_TARGET" "IDS;FORM")
  add_custom_command(OUTPUT "${dir}/${arg_HEADER}" "${dir}/${arg_TABLE}.c"
                     COMMAND ${arg_TOOL} --header-only --header "${arg_HEADER}" ${arg_FORM} "${dir}"
                             "@${arg_ARGUMENTS_FILE}"
                     DEPENDS "${arg_ARGUMENTS_FILE}" ${arg_TOOL}
                     COMMENT "Writing the header of ${name}"
                     VERBATIM)
  _romtone_id_files(sources "${dir}" .c ${arg_IDS})
  add_library(${name} STATIC ${sources} "${dir}/${arg_TABLE}.c" "${dir}/${arg_HEADER}")
  # For what links it only: the table includes the header by its path and a sound's
  # file includes nothing, and Ninja would read the flag again in every object's rule.
  target_include_directories(${name} INTERFACE "$<BUILD_INTERFACE:${dir}/include>")
  if(arg_CHECK_TARGET)
    add_dependencies(${name} ${arg_CHECK_TARGET})
  endif()
endfunction()

function(romtone_add_sound_library name)
  set(fn romtone_add_sound_library)
  # The name is the folder of the library's files too.
  if(name STREQUAL "")
    message(FATAL_ERROR "${fn}: the library's name is empty; give it a name, which names its folder and header")
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "NORMALIZE;NO_DITHER;FAR" "SECTION;RATE;GAIN;FIT;CODEC" "SOUNDS;NAMES")
  _romtone_library_arguments(${fn} "${name}")
  _romtone_sounds_tool(FUNCTION ${fn} TOOL tool)
  # A folder of the library's own, never the sources' (an in-source build's binary
  # directory is the source directory): the C files, and inside it the header on
  # the include path and the argument file.
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/romtone_sound_library/${name}")
  _romtone_sound_folder(${fn} "${name}" "${dir}/include")
  set(header "include/${name}.h")
  _romtone_default_ids("${name}" table)
  _romtone_library_options(SECTION "${arg_SECTION}" CODEC "${arg_CODEC}" FAR "${arg_FAR}" RATE "${arg_RATE}"
                           GAIN "${arg_GAIN}" NORMALIZE "${arg_NORMALIZE}" NO_DITHER "${arg_NO_DITHER}"
                           FORM form SHAPING shaping)
  set(fit "")
  if(DEFINED arg_FIT)
    set(fit --fit "${arg_FIT}")
  endif()

  _romtone_sound_paths(FUNCTION ${fn} OWNER "${name}" SOUNDS ${arg_SOUNDS} PATHS paths FILE_NAMES file_names)
  _romtone_library_ids(${fn} "${name}" PATHS ${paths} FILE_NAMES ${file_names} NAMES ${arg_NAMES} IDS ids LINES lines)
  set(arguments "${dir}/sounds.args")
  _romtone_library_conversion_steps("${name}" "${dir}" TOOL ${tool} FIT "${arg_FIT}" ARGUMENTS_FILE "${arguments}"
                                    PATHS ${paths} LINES ${lines} IDS ${ids} FILE_NAMES ${file_names}
                                    OPTIONS ${form} ${shaping})
  _romtone_sound_names(FUNCTION ${fn} OWNER "${name}" DIR "${dir}" ARGUMENTS_FILE "${arguments}" TOOL ${tool}
                       CHECK_TARGET check_target LINES ${lines}
                       CHECK --check --header "${header}" ${form} ${shaping} ${fit})
  _romtone_library_claim(${fn} "${name}" TABLE "${table}" FAR "${arg_FAR}" PATHS ${paths} IDS ${ids})
  _romtone_library_target("${name}" "${dir}" TOOL ${tool} HEADER "${header}" TABLE "${table}"
                          ARGUMENTS_FILE "${arguments}" CHECK_TARGET "${check_target}" IDS ${ids} FORM ${form})
endfunction()
