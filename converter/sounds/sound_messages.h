// romtone-sounds' lines, formats for say_failure below. A sound romtone refuses gets
// romtone's line and romtone-info's lines instead. The tests and the manual page's
// check take them from here.
#pragma once

#include "romtone_sound.h"
#include "shape.h"

// The limits the lines below state, each given to its line's %u.
// The longest name of a sound, which names its C file too (with a suffix, well
// inside the longest_file_name bytes a file system takes for a name).
inline constexpr unsigned longest_id = 200;
// The longest line of an argument file: room for the longest path and a name.
inline constexpr unsigned longest_argument_line = 8192;
// The longest path Linux opens (PATH_MAX, without the terminating null), and the
// longest name in a path that file systems take (NAME_MAX; NTFS's 255 UTF-16 units
// hold at least as many bytes).
inline constexpr unsigned longest_path = 4095;
inline constexpr unsigned longest_file_name = 255;
// The fastest rate any player plays, in Hz: the Pico's, one value a PWM period of its
// 125 MHz clock (the AVR players stop at 62500 Hz). A sound's array is never faster.
inline constexpr unsigned highest_played_rate = 488281;
// The rates --rate takes, in Hz, and the gains --gain takes, from -largest_gain_db up.
inline constexpr unsigned lowest_rate = 1000;
inline constexpr unsigned highest_rate = highest_played_rate;
inline constexpr unsigned largest_gain_db = shape_largest_gain_db;
// The largest C text of one sound that is written unless --large is given, in MiB:
// larger ones are a mistake far more often than a wish (hours of sound, a rate
// given wrong), and take minutes and gigabytes.
inline constexpr unsigned largest_text_mib = 256;
// The fewest bytes --fit takes.
inline constexpr unsigned fewest_fit_bytes = 1;
// The most bytes avr-gcc allows one object: a sound's array in .progmem.data, and
// so each part of a far sound.
inline constexpr unsigned largest_avr_object = ROMTONE_PART_BYTES;

inline constexpr char message_sounds_usage[] = "usage: romtone-sounds [--codec pcm|ima] [--section SECTION | --far] [--header FILE.h] [--board NAME] [--rate HZ | --fit BYTES|board | --sketch-uses N | --sketch-over N] [--gain DB | --normalize] [--no-dither] [--large] [--preview FOLDER] DIR [ID=]SOUND...\n";
// --help: after the two usage lines, each option in a line or two.
inline constexpr char sounds_help[] =
    "Writes each SOUND (any kind libsndfile reads) as a C array in DIR, with a header that declares them all.\n"
    "  --codec pcm|ima      8-bit values (the default), or 4-bit IMA ADPCM: twice the seconds in the same bytes\n"
    "  --section SECTION    every array in SECTION (.progmem.data keeps them in an AVR's flash)\n"
    "  --far                the Mega's far sounds, anywhere in its flash, in parts of 32767 bytes\n"
    "  --header FILE.h      the header DIR/FILE.h, and the table named after it, for DIR/sounds.h\n"
    "  --board NAME         uno, nano, mega, leonardo or pico: the form its sounds need, and what they leave\n"
    "  --rate HZ            every sound resampled to HZ (1000 to 488281)\n"
    "  --fit BYTES          the highest rate at which all the arrays take at most BYTES\n"
    "  --fit board          fitted to what the board leaves beside the core, the player and a sketch's code\n"
    "  --sketch-uses N      fitted exactly, from the N of the IDE's \"Sketch uses N bytes\" (with --board)\n"
    "  --sketch-over N      the same from the linker's \"region `text' overflowed by N bytes\"\n"
    "  --gain DB            every sound's level changed by DB (-100 to 100)\n"
    "  --normalize          every sound's peak brought to full scale\n"
    "  --no-dither          rounded to the array's values, with no dither\n"
    "  --large              writes a C text past 256 MiB, which is refused without it\n"
    "  --preview FOLDER     a wave file of each array's values in FOLDER, to hear what the board plays\n"
    "  --check              checks the names and the files' places, and writes nothing\n"
    "  --no-header          the sounds' C files alone; --header-only: the header and the table alone\n"
    "  --touch              a sound's C file left as it was gets the time now, for a build tool of times alone\n"
    "  --text               romtone's text alone for each sound, DIR/ID.txt, and no header\n"
    "  --firmware FILE      with --board uno, nano or mega: the board's whole firmware, the sounds in it\n"
    "  --help, --version    this text; the version and the kinds of file this build reads\n"
    "  ID=SOUND             names the sound ID; @FILE reads arguments from FILE, one a line\n"
    "What was done goes to standard output, every line of a failure to standard error. See romtone-sounds(1).\n";
// --version: the version, then each kind of file this build reads (libsndfile's name
// and extension), or why it reads only romtone's own.
inline constexpr char sounds_version[] = "romtone-sounds %s\n";
inline constexpr char sounds_version_reads[] = "reads: %s (.%s)\n";
inline constexpr char sounds_version_romtone_only[] =
    "reads: only 8- and 16-bit mono PCM wave files, romtone's own kind, since %s\n";

// An option's name, the limits of what it takes, and the value given.
inline constexpr char sounds_bad_rate[] = "%s takes a rate in Hz, a whole number from %u to %u, not \"%s\"\n";
inline constexpr char sounds_bad_gain[] = "%s takes a gain in dB, a number from -%u to %u, not \"%s\"\n";
inline constexpr char sounds_bad_fit[] = "%s takes a number of bytes, a whole number from %u up, not \"%s\"\n";
inline constexpr char sounds_empty_preview[] =
    "--preview takes a folder, and an empty name is none (it would put the previews at the root)\n";
inline constexpr char sounds_rate_too_high[] =
    "the sound %s would play at %u Hz, more than the %u Hz of the fastest player (the Pico's; AVR's stop at 62500 "
    "Hz): give --rate to bring it down\n";
// The sound, its text's bytes, its rate, and largest_text_mib.
inline constexpr char sounds_text_too_large[] =
    "the sound %s would take %llu bytes of C text at %u Hz, more than the %u MiB written without --large: give "
    "--large to write it, or --rate or --fit to make it smaller\n";
inline constexpr char sounds_no_scratch[] =
    "can't keep the values of the sound %s in a scratch file: the folder of temporary files is full or cannot be "
    "written\n";
inline constexpr char sounds_rate_with_fit[] = "--rate and --fit both set the rate: give one of them\n";
inline constexpr char sounds_gain_with_normalize[] =
    "--normalize sets the gain itself, the peak at full scale: give --gain or --normalize, not both\n";
inline constexpr char sounds_text_with_shaping[] =
    "--text writes romtone's text as romtone writes it: it takes no --rate, --fit, --gain, --normalize, --no-dither "
    "or --preview\n";

// A sound shaped into romtone's form: its name, and what was done (shape_summary).
inline constexpr char sounds_shaped[] = "%s: %s\n";
// Then, for a sound that plays quiet (shape_quiet): its name, its peak in dBFS, and
// shape_quiet_db.
inline constexpr char sounds_quiet[] =
    "%s: its peak is at %s dBFS, below -%u, which plays quiet on a board's speaker: --normalize brings it to full "
    "scale\n";
// A sound that romtone refuses and libsndfile cannot read either, after romtone's
// line and romtone-info's: the sound, and libsndfile's words.
inline constexpr char sounds_not_shaped[] = "romtone-sounds does not read %s either: %s\n";
// Then the sound, and the extensions of the kinds this build's libsndfile reads;
// or, where it reads none, why.
inline constexpr char sounds_reads_kinds[] =
    "%s: this romtone-sounds reads the kinds %s; a WAV of the sound made by another program (ffmpeg -i SOUND "
    "SOUND.wav, or the program that made it) is one it reads\n";
inline constexpr char sounds_reads_romtone_only[] =
    "%s: this romtone-sounds reads only 8- and 16-bit mono PCM wave files, romtone's own kind, since %s; a copy "
    "of that kind made by another program (sox SOUND -c 1 -b 16 SOUND.wav) is one it reads\n";
inline constexpr char sounds_no_frame[] = "the sound %s holds no sample\n";
// Reading or shaping a sound failed: the sound, and why.
inline constexpr char sounds_shaping_failed[] = "can't shape the sound %s: %s\n";
// After either of the two lines above, each line that libsndfile's decoder printed
// on the failing call (sound_said): the sound, and the line.
inline constexpr char sounds_decoder_said[] = "%s: libsndfile's decoder said: %s\n";
// What the line begins with where libsndfile runs out of time on a sound
// (sound_overrun in sound_input.h ends it): the sound.
inline constexpr char sounds_overrun[] = "can't read the sound %s: ";

// --fit: the rate chosen, the bytes all the arrays take at it and the bytes given;
// refused, the bytes at fit_lowest_rate, that rate, and the bytes given.
inline constexpr char sounds_fitted[] = "the sounds fit at %u Hz: %llu of the %llu bytes given\n";
inline constexpr char sounds_fit_refused[] =
    "the sounds take %llu bytes at %u Hz, the lowest rate --fit goes to (below it speech is no longer understood), "
    "more than the %llu bytes given\n";
// A fit refused for one array past largest_avr_object: its bytes at fit_lowest_rate,
// that rate, and largest_avr_object.
inline constexpr char sounds_fit_object_refused[] =
    "the largest sound takes %llu bytes at %u Hz, the lowest rate --fit goes to, more than the %u that avr-gcc "
    "allows one object in .progmem.data\n";
// After a refused fit, what would fit: the rate, the bytes, and the bytes given.
inline constexpr char sounds_fit_with_ima[] =
    "with --codec ima (4-bit IMA ADPCM, twice the seconds) they fit at %u Hz: %llu of the %llu bytes\n";
inline constexpr char sounds_fit_with_far[] =
    "with --far (the Mega's sounds past 64 KiB, with no limit on one array) they fit at %u Hz: %llu of the %llu "
    "bytes\n";
// --section .progmem.data: the sound, its bytes, its rate, largest_avr_object, and
// the rate at which it fits, or its bytes at fit_lowest_rate and that rate.
inline constexpr char sounds_progmem_too_large[] =
    "the sound %s would take %llu bytes at %u Hz, more than the %u that avr-gcc allows one object in .progmem.data: "
    "at %u Hz it fits\n";
inline constexpr char sounds_progmem_too_long[] =
    "the sound %s would take %llu bytes at %u Hz, more than the %u that avr-gcc allows one object in .progmem.data, "
    "and %llu even at %u Hz\n";

// A name, the sound that gives it, and why the name cannot be used (one of name_*).
inline constexpr char sounds_name_refused[] = "the name \"%s\" of the sound %s %s\n";
// The header's name, the table's name made from it, and why that cannot be used.
inline constexpr char sounds_table_refused[] = "the header's name %s gives the table the name \"%s\", which %s\n";
inline constexpr char name_not_identifier[] = "is not a C identifier";
inline constexpr char name_keyword[] = "is a keyword of C or C++";
inline constexpr char name_reserved[] = "is reserved in C and C++ (it starts with \"__\" or with \"_\" and a capital)";
// With longest_id, through name_too_long_words.
inline constexpr char name_too_long[] = "is longer than %u bytes";
inline constexpr char name_library[] =
    "is a name of the C standard library, whose function or object the sound's array would replace in a program";
inline constexpr char name_entry[] = "is a function of every program (main, or an Arduino sketch's setup and loop)";
inline constexpr char name_romtone[] = "starts with ROMTONE_, which romtone keeps for the macros of its headers";
inline constexpr char name_device[] =
    "is the name of a device on Windows (aux, con, nul, prn, com1 to com9, lpt1 to lpt9), which no file can have";

inline constexpr char sounds_clash[] = "the sounds %s and %s would both give the name %s\n";
inline constexpr char sounds_table_clash[] = "the sound %s would give the name %s, which the table of %s takes\n";
inline constexpr char sounds_case_clash[] =
    "the sounds %s and %s give the names %s and %s, which differ only in case: one file on Windows and macOS\n";
inline constexpr char sounds_read_once[] =
    "the sound %s is a pipe or a device, which can be read only once: give it to romtone-sounds alone\n";
inline constexpr char sounds_zero_rate[] = "the sound %s has a sample rate of 0 Hz, which no player can play\n";

inline constexpr char sounds_bad_section[] =
    "the section name \"%s\" is not a name: it may hold only letters, digits, dots, underscores and dollar signs, and "
    "at least one\n";
inline constexpr char sounds_bad_header[] = "the header's name \"%s\" holds a quote, a backslash or a line end\n";
inline constexpr char sounds_header_not_h[] = "the header's name \"%s\" does not end in \".h\"\n";
inline constexpr char sounds_header_outside[] =
    "the header's name \"%s\" is not a path inside DIR: it may name folders there, as include/sounds.h does, but not "
    "start at the root or a drive, or hold \"..\"\n";
inline constexpr char sounds_header_device[] =
    "the header's name \"%s\" holds \"%s\", the name of a device on Windows (aux, con, nul, prn, com1 to com9, lpt1 to "
    "lpt9), which no file can have\n";
inline constexpr char sounds_header_empty_folder[] = "the header's name \"%s\" holds a folder with no name (\"//\")\n";
inline constexpr char sounds_pipe_wav_only[] =
    "the sound %s comes through a pipe, which romtone-sounds reads as a PCM wave file only, unless --rate, --fit, "
    "--gain or --normalize shape it: give it as a file, or with one of them\n";
inline constexpr char sounds_header_long_name[] =
    "the header's name \"%s\" holds a name of more than %u bytes, which no file system takes\n";
inline constexpr char sounds_text_with_header[] =
    "--text writes romtone's text alone, with no header and no section: it takes no --header, --header-only or "
    "--section\n";
inline constexpr char sounds_unknown_codec[] =
    "the codec \"%s\" is not one romtone-sounds writes: pcm (romtone's 8-bit values) or ima (4-bit IMA ADPCM)\n";
inline constexpr char sounds_unknown_board[] =
    "the board \"%s\" is not one romtone knows: uno, nano, mega, leonardo or pico\n";
// --board: the option that needs it.
inline constexpr char sounds_board_needed[] =
    "%s fits the sounds to a board: give --board uno, nano, mega, leonardo or pico with it\n";
inline constexpr char sounds_fit_once[] =
    "--rate, --fit, --sketch-uses and --sketch-over each set the sounds' rate: give one of them\n";
inline constexpr char sounds_sketch_not_arduino[] =
    "--sketch-uses and --sketch-over take the figures of an Arduino sketch's build, and the %s has none: give --fit "
    "board or --fit BYTES\n";
// --fit board: the board, the bytes it leaves the sounds, its flash for a program, the
// core's and the player's code, how the player's was found, and sketch_margin.
inline constexpr char sounds_board_fit[] =
    "--fit board: the %s leaves the sounds %llu bytes, its %llu for a program less the core's %llu, the player's %llu "
    "(%s) and %u for the sketch's own code; once the sketch builds, give the N of its \"Sketch uses N bytes\" as "
    "--sketch-uses N (or of \"region `text' overflowed by N bytes\" as --sketch-over N) to fit them exactly\n";
inline constexpr char sounds_board_no_room[] = "the %s leaves no room for sounds beside its code in its %llu bytes\n";
// --sketch-uses, --sketch-over: the list of the folder.
inline constexpr char sounds_sketch_no_arrays[] =
    "--sketch-uses and --sketch-over take the bytes of the sounds the sketch was built with from the list %s, which "
    "holds none: make them there with --board and --fit board first, build the sketch, then give its figure\n";
// The bytes of the sketch's image the figure gives, and those of its sounds then.
inline constexpr char sounds_sketch_below_sounds[] =
    "the sketch's figure gives %llu bytes, fewer than the %llu of the sounds it was built with: give the figure of "
    "the last build, with the sounds now in DIR\n";
inline constexpr char sounds_sketch_no_room[] =
    "the sketch's own code takes %llu bytes, which leaves no room for sounds in the %s's %llu\n";
// The sketch's code beside its sounds (the core's and the player's with its own), the sounds it was built with, the bytes it leaves the
// sounds, the board and its flash for a program.
inline constexpr char sounds_sketch_fit[] =
    "the sketch takes %llu bytes beside the %llu of the sounds it was built with, which leaves the sounds %llu of the "
    "%s's %llu bytes\n";
// Every run with a board: the sounds' bytes, the core's and the player's, the board,
// and what is left of its flash for a program, which the sketch's own code takes.
inline constexpr char sounds_board_left[] =
    "the sounds take %llu bytes; beside them and the core and player's %llu, the %s leaves %llu of its %llu bytes "
    "for the sketch's own code\n";
// --firmware: a board's whole firmware, the player built with romtone and the sounds.
inline constexpr char sounds_firmware_usage[] =
    "usage: romtone-sounds --board uno|nano|mega|pico --firmware FILE.hex|FILE.uf2 [--codec pcm|ima] [--rate HZ | --fit BYTES|board] [--gain DB | --normalize] [--no-dither] [ID=]SOUND...\n";
inline constexpr char sounds_firmware_without_board[] =
    "--firmware writes a board's firmware: it needs --board uno, nano, mega or pico\n";
inline constexpr char sounds_firmware_no_player[] =
    "romtone has no firmware for the %s: --firmware takes --board uno, nano, mega or pico\n";
inline constexpr char sounds_firmware_extension[] = "the %s loads a file FILE%s: --firmware takes no \"%s\"\n";
inline constexpr char sounds_firmware_with_library[] =
    "--firmware writes one file, the firmware: it takes no DIR, --section, --far, --header, --text, --no-header, "
    "--header-only, --check or --preview\n";
inline constexpr char sounds_firmware_not_built[] = "this romtone holds no firmware %s: %s\n";
inline constexpr char sounds_firmware_no_folder[] =
    "cannot find the firmware %s: the system does not say where romtone-sounds is\n";
inline constexpr char sounds_firmware_unreadable[] = "cannot read the firmware %s: %s\n";
inline constexpr char sounds_firmware_no_table[] =
    "%s is not a firmware of this romtone's: it holds no empty table of sounds\n";
inline constexpr char sounds_firmware_no_program_information[] =
    "the firmware %s holds no program information to name the sounds in\n";
inline constexpr char sounds_firmware_too_fast[] =
    "%s plays at %u Hz, faster than the %s's firmware plays it (%u Hz at most): give --rate or --fit\n";
inline constexpr char sounds_firmware_too_large[] =
    "the sounds take %llu bytes, more than the %llu that the %s's firmware leaves: give --fit board\n";
inline constexpr char sounds_firmware_written[] =
    "%s: the %s's firmware, %u sounds, %llu of its %llu bytes of flash, %llu left\n";
inline constexpr char sounds_firmware_power_on_only[] =
    "sounds %u to %u play at power-on only: the %s has buttons for sounds 1 to %u (%s)\n";
inline constexpr char sounds_far_with_text_or_section[] =
    "--far writes its sounds in the section .romtone_far, with a header: it takes no --text or --section\n";
inline constexpr char sounds_text_with_ima[] = "--text writes romtone's text, which holds 8-bit values: it takes no --codec ima\n";

// The file read, then the file that would replace it (one file, by two names or one).
inline constexpr char sounds_output_is_input[] =
    "romtone-sounds would replace %s, which it reads, with the file %s: write into another folder\n";
inline constexpr char sounds_output_is_folder[] = "romtone-sounds would write the file %s, which is a folder\n";
inline constexpr char sounds_folder_is_file[] = "romtone-sounds would write into %s, which is not a folder\n";
inline constexpr char sounds_path_too_long[] =
    "the path %s of a file romtone-sounds would write is longer than %u bytes, the most a system takes\n";
inline constexpr char sounds_path_long_name[] =
    "the path %s of a file romtone-sounds would write holds a name of more than %u bytes, which no file system takes\n";

// The list romtone-sounds keeps in a folder it writes a header for: the files it
// wrote there. The file, then the input that is that file.
inline constexpr char sounds_removal_is_input[] =
    "romtone-sounds would remove %s, which it wrote there for a sound no longer given, and it reads it as %s: move "
    "that file out of the folder\n";
inline constexpr char sounds_removed[] = "removed %s, which romtone-sounds wrote for a sound no longer given\n";
inline constexpr char sounds_kept_changed[] =
    "kept %s, which romtone-sounds wrote for a sound no longer given: it has changed since, or is another file of "
    "that name\n";
inline constexpr char sounds_kept_not_file[] =
    "kept %s, which romtone-sounds wrote for a sound no longer given: it is now a link, a folder or a device\n";
inline constexpr char sounds_list_not_file[] =
    "the list %s is not a file (a link, a folder or a device): it removes nothing, and a new one replaces it\n";
inline constexpr char sounds_list_not_written[] =
    "line %u of the list %s is not as romtone-sounds writes it: the list removes nothing, and a new one replaces it\n";
inline constexpr char sounds_list_unreadable[] =
    "can't read the list %s: %s: it removes nothing, and a new one replaces it\n";
inline constexpr char sounds_cannot_lock[] =
    "can't lock %s, which keeps other runs from writing the folder at once: %s\n";
inline constexpr char sounds_cannot_remove[] = "can't remove the file %s: %s\n";

inline constexpr char sounds_cannot_read[] = "can't read the sound %s\n";
inline constexpr char sounds_cannot_write[] = "can't write the file %s: %s\n";
inline constexpr char sounds_cannot_write_in[] = "can't write in the folder %s: %s\n";
inline constexpr char sounds_cannot_make_folder[] = "can't make the folder %s: %s\n";
inline constexpr char sounds_cannot_read_arguments[] = "can't read the argument file %s: %s\n";
inline constexpr char sounds_arguments_nul[] = "line %u of the argument file %s holds a NUL byte, which no argument can hold\n";
inline constexpr char sounds_arguments_long_line[] =
    "line %u of the argument file %s is longer than %u bytes, the most a line may hold\n";

// The core's print_failure (print_failure.h) with printf's arguments: prints a line of
// the formats above on standard error, each %s through romtone-info's escaping of
// names (only %s, %u, %llu and %% are taken), and returns 1, the exit status of every
// failure.
#if defined(__GNUC__)
[[gnu::format(printf, 1, 2)]]
#endif
int say_failure(const char* format, ...);
// The same line on standard output, for lines that say what was done and are no failure.
#if defined(__GNUC__)
[[gnu::format(printf, 1, 2)]]
#endif
void say(const char* format, ...);
// The system's words for an errno value, in the lower case of every line.
const char* system_reason(int error);
