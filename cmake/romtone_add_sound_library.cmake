# romtone_add_sound_library
# -------------------------
#
# Creates a static C library that holds each sound under a name of its own::
#
#   romtone_add_sound_library(<name> SOUNDS <file>... [NAMES <id>...] [SECTION <section> | FAR]
#                             [RATE <hz> | FIT <bytes> | FIT_TARGET <firmware> FLASH <bytes>]
#                             [GAIN <db> | NORMALIZE] [NO_DITHER] [CODEC pcm|ima] [PREVIEW <folder>])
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
# ``FIT_TARGET``, ``FLASH``
#   The highest rate at which the sounds fill what the executable ``<firmware>``
#   leaves of ``FLASH`` bytes (the board's flash for a program). The firmware,
#   a target of the same directory that links the library itself, is linked once
#   more as it stands but with a stand-in of one byte for each sound (the probe,
#   ``<name>_fit_probe``); the step that fits the sounds measures the probe's image,
#   as ``objcopy -O binary`` gives it, and gives the sounds the rest. The probe is
#   linked from the firmware's own sources, options and libraries, compiled again
#   for it: a change to the firmware's code fits the sounds again.
# ``GAIN``, ``NORMALIZE``, ``NO_DITHER``
#   ``--gain <db>``, ``--normalize`` (the peak to full scale) and ``--no-dither``
#   (rounding, where 8 bits are made from more).
# ``CODEC``
#   ``--codec``: ``pcm``, the values themselves, or ``ima``, IMA ADPCM.
# ``PREVIEW``
#   ``--preview``: each sound's values as a WAV file to listen to,
#   ``<folder>/<id>.wav``, written with its C file (a relative folder is taken
#   from the current binary directory).
#
# Configuring fails, naming the sound, when a name is not a C identifier, is a
# keyword of C or C++, is reserved (a given one starting with "__" or "_" and a
# capital), is a name of the C library, main, setup or loop, starts with
# ROMTONE_, is a device's name on Windows or is longer than 200 bytes, gives a
# name that another sound's gives too or differs from another's only in case, or
# one that another library of the same directory gives; when SECTION is no
# section's name, or FAR is given with it; when RATE, FIT or FLASH is no whole number, GAIN no number, or
# CODEC neither pcm nor ima, when two of RATE, FIT and FIT_TARGET or GAIN and NORMALIZE are both given,
# when FIT_TARGET comes without FLASH or FLASH without it, or FIT_TARGET is no executable of the
# directory that links the library,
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
  set(keywords RATE FIT FLASH GAIN CODEC)
  set(patterns "^[0-9]+$" "^[0-9]+$" "^[0-9]+$" "^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)$" "^(pcm|ima)$")
  set(kinds "a whole number of Hz" "a whole number of bytes" "a whole number of bytes" "a number of dB" "pcm or ima")
  foreach(keyword pattern kind IN ZIP_LISTS keywords patterns kinds)
    if(DEFINED arg_${keyword} AND NOT arg_${keyword} MATCHES "${pattern}")
      message(FATAL_ERROR "${fn}: ${name}: ${keyword} takes ${kind}, not \"${arg_${keyword}}\"")
    endif()
  endforeach()
  set(rates "")
  foreach(keyword IN ITEMS RATE FIT FIT_TARGET)
    if(DEFINED arg_${keyword})
      list(APPEND rates ${keyword})
    endif()
  endforeach()
  list(LENGTH rates rate_count)
  if(rate_count GREATER 1)
    list(GET rates 0 first)
    list(GET rates 1 second)
    message(FATAL_ERROR "${fn}: ${name}: ${first} and ${second} both set the rate: give one of them")
  endif()
  if(DEFINED arg_FIT_TARGET AND NOT DEFINED arg_FLASH)
    message(FATAL_ERROR "${fn}: ${name}: FIT_TARGET fits the sounds to what ${arg_FIT_TARGET} leaves of the "
                        "board's flash: give that flash with FLASH <bytes>")
  endif()
  if(DEFINED arg_FLASH AND NOT DEFINED arg_FIT_TARGET)
    message(FATAL_ERROR "${fn}: ${name}: FLASH is the flash that FIT_TARGET's firmware leaves the sounds: give "
                        "FIT_TARGET <firmware> with it, or FIT <bytes> alone")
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
  # Each name beside the one that gives it (owners), a whole list at a time.
  set(claims "${arg_TABLE}" "${arg_TABLE}${count}" ${arg_IDS})
  set(owners "the table of ${name}" "the table of ${name}" ${arg_PATHS})
  foreach(suffix IN LISTS suffixes)
    list(TRANSFORM arg_IDS APPEND "${suffix}" OUTPUT_VARIABLE suffixed)
    list(APPEND claims ${suffixed})
    list(APPEND owners ${arg_PATHS})
  endforeach()
  set(patterns "")
  if(arg_FAR)
    list(TRANSFORM arg_IDS APPEND "${part}" OUTPUT_VARIABLE patterns)
  endif()
  get_property(earlier_names DIRECTORY PROPERTY ROMTONE_SOUND_NAMES)
  get_property(earlier_owners DIRECTORY PROPERTY ROMTONE_SOUND_OWNERS)
  get_property(earlier_patterns DIRECTORY PROPERTY ROMTONE_SOUND_PART_PATTERNS)
  get_property(earlier_pattern_owners DIRECTORY PROPERTY ROMTONE_SOUND_PART_OWNERS)

  # A name that an earlier library gives.
  _romtone_first_shared(shared claims earlier_names)
  if(NOT shared STREQUAL "")
    _romtone_owner_of(owner "${shared}" claims owners)
    _romtone_owner_of(earlier "${shared}" earlier_names earlier_owners)
    _romtone_claim_refusal(${fn} "${name}" "${shared}" "${owner}" "${earlier}")
  endif()
  # A name that an earlier far sound's parts take: <id>_part and digits.
  _romtone_first_part(shared claims earlier_patterns "${part}")
  if(NOT shared STREQUAL "")
    string(REGEX REPLACE "[0-9]+$" "" prefix "${shared}")
    _romtone_owner_of(owner "${shared}" claims owners)
    _romtone_owner_of(earlier "${prefix}" earlier_patterns earlier_pattern_owners)
    _romtone_claim_refusal(${fn} "${name}" "${shared} (a part of a far sound)" "${owner}" "${earlier}")
  endif()
  # An earlier name that this library's far parts would take.
  _romtone_first_part(shared earlier_names patterns "${part}")
  if(NOT shared STREQUAL "")
    string(REGEX REPLACE "[0-9]+$" "" prefix "${shared}")
    _romtone_owner_of(owner "${prefix}" patterns arg_PATHS)
    _romtone_owner_of(earlier "${shared}" earlier_names earlier_owners)
    _romtone_claim_refusal(${fn} "${name}" "${shared} (a part of a far sound)" "${owner}" "${earlier}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY ROMTONE_SOUND_NAMES ${claims})
  set_property(DIRECTORY APPEND PROPERTY ROMTONE_SOUND_OWNERS ${owners})
  if(arg_FAR)
    set_property(DIRECTORY APPEND PROPERTY ROMTONE_SOUND_PART_PATTERNS ${patterns})
    set_property(DIRECTORY APPEND PROPERTY ROMTONE_SOUND_PART_OWNERS ${arg_PATHS})
  endif()
endfunction()

# Sets out_var to the first item of the list named items that the list named others
# holds too, or to "" where none: at the speed of CMake's own list operations where
# none is (a list without duplicates is as long as both together).
#   _romtone_first_shared(<out_var> <items> <others>)
function(_romtone_first_shared out_var items_name others_name)
  set(${out_var} "" PARENT_SCOPE)
  set(items ${${items_name}})
  set(others ${${others_name}})
  if(NOT items OR NOT others)
    return()
  endif()
  set(both ${items})
  list(REMOVE_DUPLICATES both)
  list(LENGTH both item_count)
  list(REMOVE_DUPLICATES others)
  list(LENGTH others other_count)
  list(APPEND both ${others})
  list(REMOVE_DUPLICATES both)
  list(LENGTH both count)
  math(EXPR apart "${item_count} + ${other_count}")
  if(count EQUAL apart)
    return()
  endif()
  foreach(item IN LISTS items)
    list(FIND others "${item}" at)
    if(at GREATER -1)
      set(${out_var} "${item}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Sets out_var to who gives item: the entry of the list named owners at item's place
# in the list named items, which holds it.
#   _romtone_owner_of(<out_var> <item> <items> <owners>)
function(_romtone_owner_of out_var item items_name owners_name)
  list(FIND ${items_name} "${item}" at)
  list(GET ${owners_name} ${at} owner)
  set(${out_var} "${owner}" PARENT_SCOPE)
endfunction()

# Sets out_var to the first item of the list named names that is a far sound's part,
# <prefix><digits>, for a prefix (<id>_part) of the list named prefixes, or to "".
#   _romtone_first_part(<out_var> <names> <prefixes> <part>)
function(_romtone_first_part out_var names_name prefixes_name part)
  set(${out_var} "" PARENT_SCOPE)
  if(NOT ${prefixes_name})
    return()
  endif()
  set(candidates ${${names_name}})
  list(FILTER candidates INCLUDE REGEX "${part}[0-9]+$")
  list(TRANSFORM candidates REPLACE "[0-9]+$" "" OUTPUT_VARIABLE candidate_prefixes)
  _romtone_first_shared(prefix candidate_prefixes ${prefixes_name})
  if(NOT prefix STREQUAL "")
    list(FIND candidate_prefixes "${prefix}" at)
    list(GET candidates ${at} name)
    set(${out_var} "${name}" PARENT_SCOPE)
  endif()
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

# Adds a build step for each sound: romtone-sounds on the sound's own path, so that
# nothing can stand in for it, writing its C file in dir, where it runs; again when
# the sound or the command changes.
#   _romtone_library_sound_steps(<name> <dir> TOOL <tool> PATHS <path>... LINES <line>... IDS <id>...
#                                FILE_NAMES <name>... [OPTIONS <option>...])
function(_romtone_library_sound_steps name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL" "PATHS;LINES;IDS;FILE_NAMES;OPTIONS")
  foreach(source line id file_name IN ZIP_LISTS arg_PATHS arg_LINES arg_IDS arg_FILE_NAMES)
    add_custom_command(OUTPUT "${dir}/${id}.c"
                       COMMAND ${arg_TOOL} --no-header ${arg_OPTIONS} . "${line}"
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
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${arg_TOOL} --no-header --fit ${arg_FIT} ${arg_OPTIONS} . "@${arg_ARGUMENTS_FILE}"
                     DEPENDS ${arg_PATHS} "${arg_ARGUMENTS_FILE}" ${arg_TOOL}
                     WORKING_DIRECTORY "${dir}"
                     COMMENT "Converting the sounds of ${name} to fit ${arg_FIT} bytes"
                     VERBATIM)
endfunction()

# Adds the one build step that FIT_TARGET takes: a script, written here, that measures
# the probe (the firmware linked with a stand-in for each sound), gives the sounds
# what it leaves of FLASH, and runs romtone-sounds on all of them at once with that
# fit; again when the probe is linked again, or a sound or the command changes. Each
# stand-in holds one byte (none where FAR), which a sound's own array replaces; the
# linker pads the arrays to an even end, and a far sound has the 4-byte address of
# each of its parts, one a sound in the probe, one more every 32767 bytes in the
# firmware.
#   _romtone_library_probe_step(<name> <dir> TOOL <tool> TARGET <firmware> FLASH <bytes> FAR <bool>
#                               ARGUMENTS_FILE <file> PATHS <path>... IDS <id>... [OPTIONS <option>...])
function(_romtone_library_probe_step name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL;TARGET;FLASH;FAR;ARGUMENTS_FILE" "PATHS;IDS;OPTIONS")
  if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "romtone_add_sound_library: ${name}: FIT_TARGET measures ${arg_TARGET} with objcopy, "
                        "and this toolchain names none (CMAKE_OBJCOPY)")
  endif()
  list(LENGTH arg_IDS count)
  set(stand_ins ${count})
  set(reserve 1)
  if(arg_FAR)
    set(stand_ins 0)
    math(EXPR reserve "1 + 4 * (${arg_FLASH} / 32767 + 1)")
  endif()
  set(options "")
  foreach(option IN LISTS arg_OPTIONS)
    string(APPEND options " [==[${option}]==]")
  endforeach()
  set(firmware ${arg_TARGET})
  set(flash ${arg_FLASH})
  set(objcopy "${CMAKE_OBJCOPY}")
  set(tool ${arg_TOOL})
  set(argument_file "@${arg_ARGUMENTS_FILE}")
  string(CONFIGURE [==[
# Made by romtone_add_sound_library for @name@: measures what @firmware@ takes of
# the flash beside stand-ins for its sounds, and fits the sounds to the rest.
set(probe [=[$<TARGET_FILE:@name@_fit_probe>]=])
set(image "${probe}.bin")
execute_process(COMMAND [=[@objcopy@]=] -O binary -R .eeprom -R .fuse -R .lock -R .signature -R .user_signatures
                        "${probe}" "${image}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "@name@: objcopy could not read the probe of @firmware@, ${probe}")
endif()
file(SIZE "${image}" size)
math(EXPR bytes "@flash@ - ${size} + @stand_ins@ - @reserve@")
if(bytes LESS 1)
  message(FATAL_ERROR "@name@: @firmware@ takes ${size} of the @flash@ bytes of FLASH by itself: nothing is left "
                      "for the sounds")
endif()
message("@name@: @firmware@ takes ${size} of the @flash@ bytes of FLASH by itself; the sounds get ${bytes}")
execute_process(COMMAND [=[$<TARGET_FILE:@tool@>]=] --no-header --fit ${bytes}@options@ . [=[@argument_file@]=]
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "@name@: romtone-sounds did not fit the sounds to ${bytes} bytes, for the reason above")
endif()
]==] content @ONLY)
  set(script "${dir}/fit_probe.cmake")
  file(GENERATE OUTPUT "${script}" CONTENT "${content}")
  _romtone_id_files(outputs "${dir}" .c ${arg_IDS})
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${CMAKE_COMMAND} -P "${script}"
                     DEPENDS ${arg_PATHS} "${arg_ARGUMENTS_FILE}" "${script}" ${arg_TOOL} ${name}_fit_probe
                     WORKING_DIRECTORY "${dir}"
                     COMMENT "Converting the sounds of ${name} to fit what ${arg_TARGET} leaves of ${arg_FLASH} bytes"
                     VERBATIM)
endfunction()

# Adds <name>_fit_stand_ins, the library that the probe links instead of <name>:
# for each sound the names that its C file defines, with one byte of the right kind
# for its array (or one part's address where FAR) in the library's section, each
# sound in an object file of its own as in <name>, and the same table and header.
#   _romtone_library_stand_ins(<name> <dir> HEADER <header> TABLE <table> SECTION <section> CODEC <codec>
#                              FAR <bool> CHECK_TARGET <target> IDS <id>...)
function(_romtone_library_stand_ins name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "HEADER;TABLE;SECTION;CODEC;FAR;CHECK_TARGET" "IDS")
  set(type "char")
  set(codec 0)
  if(arg_CODEC STREQUAL "ima")
    set(type "unsigned char")
    set(codec 1)
  endif()
  set(placed "")
  if(NOT "${arg_SECTION}" STREQUAL "")
    set(placed "__attribute__((section(\"${arg_SECTION}\"))) ")
  endif()
  set(sources "")
  foreach(id IN LISTS arg_IDS)
    if(arg_FAR)
      set(values "const unsigned long ${id}_parts[1] = {0};\nconst unsigned long ${id}_len = 0;\n")
    else()
      set(values "${placed}const ${type} ${id}[1] = {0};\nconst unsigned int ${id}_len = 0;\n")
    endif()
    set(file "${dir}/fit_probe/${id}.c")
    string(CONCAT content "/* A stand-in for the sound ${id} of ${name} in the probe that measures its firmware. */\n"
                          "${values}const unsigned long ${id}_rate = 0;\n"
                          "const unsigned char ${id}_codec = ${codec};\nconst unsigned long ${id}_samples = 0;\n")
    _romtone_write_if_changed("${file}" "${content}")
    list(APPEND sources "${file}")
  endforeach()
  add_library(${name}_fit_stand_ins STATIC EXCLUDE_FROM_ALL ${sources} "${dir}/${arg_TABLE}.c" "${dir}/${arg_HEADER}")
  target_include_directories(${name}_fit_stand_ins INTERFACE "${dir}/include")
  if(arg_CHECK_TARGET)
    add_dependencies(${name}_fit_stand_ins ${arg_CHECK_TARGET})
  endif()
endfunction()

# Adds <name>_fit_probe: the firmware that the target property ROMTONE_FIT_TARGET
# of <name> names, linked from its own sources, options and libraries with
# <name>_fit_stand_ins instead of <name>. Called at the end of the directory, once
# the firmware is what it will be; it is compiled again rather than linked from
# the firmware's objects, which would make the firmware wait on itself.
#   _romtone_library_fit_probe(<name>)
function(_romtone_library_fit_probe name)
  set(fn romtone_add_sound_library)
  get_target_property(firmware ${name} ROMTONE_FIT_TARGET)
  if(NOT TARGET ${firmware})
    message(FATAL_ERROR "${fn}: ${name}: FIT_TARGET names ${firmware}, which is no target of this directory")
  endif()
  get_target_property(type ${firmware} TYPE)
  get_target_property(firmware_dir ${firmware} SOURCE_DIR)
  get_target_property(libraries ${firmware} LINK_LIBRARIES)
  if(NOT type STREQUAL "EXECUTABLE" OR NOT firmware_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "${fn}: ${name}: FIT_TARGET names ${firmware}, which is no executable of this directory")
  endif()
  if(NOT name IN_LIST libraries)
    message(FATAL_ERROR "${fn}: ${name}: FIT_TARGET names ${firmware}, which does not link ${name}: "
                        "target_link_libraries(${firmware} PRIVATE ${name})")
  endif()
  set(probe_libraries "")
  foreach(library IN LISTS libraries)
    if(library STREQUAL name)
      set(library ${name}_fit_stand_ins)
    endif()
    list(APPEND probe_libraries "${library}")
  endforeach()
  get_target_property(sources ${firmware} SOURCES)
  add_executable(${name}_fit_probe EXCLUDE_FROM_ALL ${sources})
  set_property(TARGET ${name}_fit_probe PROPERTY LINK_LIBRARIES "${probe_libraries}")
  foreach(property IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES INCLUDE_DIRECTORIES LINK_OPTIONS
                            LINK_DIRECTORIES LINK_DEPENDS LINKER_LANGUAGE INTERPROCEDURAL_OPTIMIZATION
                            C_STANDARD C_STANDARD_REQUIRED C_EXTENSIONS CXX_STANDARD CXX_STANDARD_REQUIRED
                            CXX_EXTENSIONS)
    get_target_property(value ${firmware} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      set_property(TARGET ${name}_fit_probe PROPERTY ${property} "${value}")
    endif()
  endforeach()
endfunction()

# Adds the build steps that convert the sounds: the one step of FIT_TARGET (target
# nonempty) or of FIT (fit nonempty), or one a sound.
#   _romtone_library_conversion_steps(<name> <dir> TOOL <tool> FIT <bytes> TARGET <firmware> FLASH <bytes>
#                                     FAR <bool> ARGUMENTS_FILE <file> PATHS <path>... LINES <line>...
#                                     IDS <id>... FILE_NAMES <name>... [OPTIONS <option>...])
function(_romtone_library_conversion_steps name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL;FIT;TARGET;FLASH;FAR;ARGUMENTS_FILE"
                        "PATHS;LINES;IDS;FILE_NAMES;OPTIONS")
  if(NOT "${arg_TARGET}" STREQUAL "")
    _romtone_library_probe_step("${name}" "${dir}" TOOL ${arg_TOOL} TARGET "${arg_TARGET}" FLASH "${arg_FLASH}"
                                FAR "${arg_FAR}" ARGUMENTS_FILE "${arg_ARGUMENTS_FILE}" PATHS ${arg_PATHS}
                                IDS ${arg_IDS} OPTIONS ${arg_OPTIONS})
  elseif(NOT "${arg_FIT}" STREQUAL "")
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
  cmake_parse_arguments(PARSE_ARGV 1 arg "NORMALIZE;NO_DITHER;FAR" "SECTION;RATE;GAIN;FIT;FIT_TARGET;FLASH;CODEC;PREVIEW"
                        "SOUNDS;NAMES")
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
  elseif(DEFINED arg_FLASH)
    set(fit --fit "${arg_FLASH}")
  endif()
  # romtone-sounds leaves a C file that would not change as it was, older than its
  # sound, which a generator that compares times alone would convert again at every
  # build: there --touch gives it the time now. Ninja notes the step's run and looks
  # again at what it wrote (restat), so that an unchanged file leaves what is built
  # from it alone.
  set(touch "")
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    set(touch --touch)
  endif()
  set(preview "")
  if(DEFINED arg_PREVIEW)
    cmake_path(ABSOLUTE_PATH arg_PREVIEW BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE OUTPUT_VARIABLE folder)
    set(preview --preview "${folder}")
  endif()

  _romtone_sound_paths(FUNCTION ${fn} OWNER "${name}" SOUNDS ${arg_SOUNDS} PATHS paths FILE_NAMES file_names)
  _romtone_library_ids(${fn} "${name}" PATHS ${paths} FILE_NAMES ${file_names} NAMES ${arg_NAMES} IDS ids LINES lines)
  set(arguments "${dir}/sounds.args")
  _romtone_library_conversion_steps("${name}" "${dir}" TOOL ${tool} FIT "${arg_FIT}" TARGET "${arg_FIT_TARGET}"
                                    FLASH "${arg_FLASH}" FAR "${arg_FAR}" ARGUMENTS_FILE "${arguments}"
                                    PATHS ${paths} LINES ${lines} IDS ${ids} FILE_NAMES ${file_names}
                                    OPTIONS ${form} ${shaping} ${preview} ${touch})
  _romtone_sound_names(FUNCTION ${fn} OWNER "${name}" DIR "${dir}" ARGUMENTS_FILE "${arguments}" TOOL ${tool}
                       CHECK_TARGET check_target LINES ${lines}
                       CHECK --check --header "${header}" ${form} ${shaping} ${fit})
  _romtone_library_claim(${fn} "${name}" TABLE "${table}" FAR "${arg_FAR}" PATHS ${paths} IDS ${ids})
  _romtone_library_target("${name}" "${dir}" TOOL ${tool} HEADER "${header}" TABLE "${table}"
                          ARGUMENTS_FILE "${arguments}" CHECK_TARGET "${check_target}" IDS ${ids} FORM ${form})
  if(DEFINED arg_FIT_TARGET)
    _romtone_library_stand_ins("${name}" "${dir}" HEADER "${header}" TABLE "${table}" SECTION "${arg_SECTION}"
                               CODEC "${arg_CODEC}" FAR "${arg_FAR}" CHECK_TARGET "${check_target}" IDS ${ids})
    set_property(TARGET ${name} PROPERTY ROMTONE_FIT_TARGET "${arg_FIT_TARGET}")
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _romtone_library_fit_probe [==[${name}]==])")
  endif()
endfunction()
