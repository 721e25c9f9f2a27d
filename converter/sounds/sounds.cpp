#include "sounds.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board_fit.h"
#include "boards.h"
#include "conversion.h"
#include "file_identity.h"
#include "firmware_image.h"
#include "host_file.h"
#include "ima_array.h"
#include "romtone_sound.h"
#include "info.h"
#include "messages.h"
#include "sound_files.h"
#include "sound_folder.h"
#include "sound_messages.h"
#include "sound_names.h"
#include "preview_file.h"
#include "sound_input.h"
#include "sound_outputs.h"
#include "sound_shaping.h"

namespace {

// What a run writes. The build systems' steps write a part each, so that no two
// steps running at once write the same file.
enum class run_part {
    all,          // the sounds' C files, the header and the table
    check,        // nothing: the names and the files' places are checked, the sounds not even read
    sounds_only,  // --no-header: the sounds' C files
    header_only,  // the header and the table
};

struct run_options {
    run_part part = run_part::all;
    bool texts = false;  // --text: romtone's texts alone, DIR/<id>.txt, and no header
    bool touch = false;  // --touch: each sound's file gets the time now, also where it was left as it was
    bool header_given = false;
    const char* section = nullptr;
    bool far = false;  // --far: an ATmega2560's far sounds, in parts past the code
    const char* header = "sounds.h";
    sound_codec codec = sound_codec::pcm;
    run_shaping shaping;              // --rate, --fit, --gain, --normalize, --no-dither
    bool shaping_given = false;       // any of them
    const char* preview = nullptr;    // --preview FOLDER
    const board* target = nullptr;    // --board NAME
    bool fit_board = false;           // --fit board
    uint64_t sketch_uses = 0;         // --sketch-uses N, 0 where none
    uint64_t sketch_over = 0;         // --sketch-over N, 0 where none
    const char* firmware = nullptr;   // --firmware FILE: the board's firmware, the sounds in it
    std::vector<std::string> arguments;  // DIR and the sounds, with @FILE read
    std::vector<const char*> argument_files;
};

// Adds the arguments of an @FILE, one a line, to options: a line ends at LF, CR or
// CR LF, and an empty one is none. Returns the exit status.
int read_argument_file(const char* path, run_options& options)
{
    errno = 0;
    FILE* const in = host_open(path, "rb");
    if (in == nullptr) return say_failure(sounds_cannot_read_arguments, path, system_reason(errno));
    options.argument_files.push_back(path);
    std::string line;
    unsigned number = 1;
    int status = 0;
    for (int c, previous = EOF; status == 0 && (c = std::fgetc(in)) != EOF; previous = c) {
        const bool line_end = c == '\n' || c == '\r';
        if (c == '\0') {
            status = say_failure(sounds_arguments_nul, number, path);
        } else if (!line_end && line.size() == longest_argument_line) {
            status = say_failure(sounds_arguments_long_line, number, path, longest_argument_line);
        } else if (!line_end) {
            line += static_cast<char>(c);
        } else if (c == '\r' || previous != '\r') {
            if (!line.empty()) options.arguments.push_back(line);
            line.clear();
            ++number;
        }
    }
    if (status == 0 && std::ferror(in)) status = say_failure(sounds_cannot_read_arguments, path, system_reason(errno));
    if (status == 0 && !line.empty()) options.arguments.push_back(line);
    std::fclose(in);
    return status;
}

// A whole number of at least low and at most high, in decimal digits alone.
bool whole_number(const char* text, uint64_t low, uint64_t high, uint64_t& number)
{
    number = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9' || number > (high - (*c - '0')) / 10) return false;
        number = number * 10 + static_cast<uint64_t>(*c - '0');
    }
    return *text != '\0' && number >= low;
}

// A signed decimal number with an optional fraction ("-3", "+1.5"), and nothing else:
// no space, hexadecimal or exponent, which strtod would take as well.
bool decimal_number(const char* text, double& number)
{
    const char* digits = text + (*text == '-' || *text == '+');
    const size_t whole = std::strspn(digits, "0123456789");
    const char* rest = digits + whole;
    if (*rest == '.') rest += 1 + std::strspn(rest + 1, "0123456789");
    if (whole == 0 || *rest != '\0' || rest[-1] == '.') return false;
    number = std::strtod(text, nullptr);
    return true;
}

// The value of a shaping option (--rate, --gain, --fit) into options; false where the
// option is none of them; status the exit status of a value that is refused.
bool shaping_option(const char* option, const char* value, run_options& options, int& status)
{
    shape_options& shape = options.shaping.shape;
    uint64_t number = 0;
    status = 0;
    if (std::strcmp(option, "--rate") == 0) {
        if (!whole_number(value, lowest_rate, highest_rate, number))
            status = say_failure(sounds_bad_rate, option, lowest_rate, highest_rate, value);
        shape.rate = static_cast<uint32_t>(number);
    } else if (std::strcmp(option, "--fit") == 0 && std::strcmp(value, "board") == 0) {
        options.fit_board = true;
    } else if (std::strcmp(option, "--fit") == 0) {
        if (!whole_number(value, fewest_fit_bytes, UINT64_MAX / 2, number))
            status = say_failure(sounds_bad_fit, option, fewest_fit_bytes, value);
        options.shaping.fit = number;
    } else if (std::strcmp(option, "--gain") == 0) {
        const double largest = largest_gain_db;
        if (!decimal_number(value, shape.gain_db) || !(shape.gain_db >= -largest && shape.gain_db <= largest))
            status = say_failure(sounds_bad_gain, option, largest_gain_db, largest_gain_db, value);
    } else if (std::strcmp(option, "--sketch-uses") == 0 || std::strcmp(option, "--sketch-over") == 0) {
        if (!whole_number(value, 1, UINT64_MAX / 2, number)) status = say_failure(sounds_bad_fit, option, 1u, value);
        (std::strcmp(option, "--sketch-uses") == 0 ? options.sketch_uses : options.sketch_over) = number;
    } else {
        return false;
    }
    options.shaping_given = true;
    return true;
}

// Reads the option at argv[i], and its value, into options, leaving i at the last
// argument it took. Returns the exit status of a usage line or a refused value.
int read_option(int argc, char** argv, int& i, run_options& options)
{
    const char* option = argv[i];
    const char* const with_value[] = {"--section", "--header", "--codec", "--rate", "--fit", "--gain", "--preview",
                                     "--board", "--sketch-uses", "--sketch-over", "--firmware"};
    bool takes_value = false;
    for (const char* name : with_value) takes_value = takes_value || std::strcmp(option, name) == 0;
    if (takes_value && i + 1 == argc) return say_failure(message_sounds_usage);
    int status = 0;
    if (takes_value && shaping_option(option, argv[i + 1], options, status)) {
        if (status != 0) return status;
        ++i;
    }
    else if (std::strcmp(option, "--section") == 0) options.section = argv[++i];
    else if (std::strcmp(option, "--preview") == 0) options.preview = argv[++i];
    else if (std::strcmp(option, "--firmware") == 0) options.firmware = argv[++i];
    else if (std::strcmp(option, "--normalize") == 0) options.shaping_given = options.shaping.shape.normalize = true;
    else if (std::strcmp(option, "--no-dither") == 0) {
        options.shaping.shape.dither = false;
        options.shaping_given = true;
    }
    else if (std::strcmp(option, "--header") == 0) options.header = argv[++i];
    else if (std::strcmp(option, "--check") == 0) options.part = run_part::check;
    else if (std::strcmp(option, "--no-header") == 0) options.part = run_part::sounds_only;
    else if (std::strcmp(option, "--touch") == 0) options.touch = true;
    else if (std::strcmp(option, "--header-only") == 0) options.part = run_part::header_only;
    else if (std::strcmp(option, "--text") == 0) options.texts = true;
    else if (std::strcmp(option, "--far") == 0) options.far = true;
    else if (std::strcmp(option, "--large") == 0) options.shaping.large = true;
    else if (std::strcmp(option, "--board") == 0) {
        options.target = board_named(argv[++i]);
        if (options.target == nullptr) return say_failure(sounds_unknown_board, argv[i]);
    }
    else if (std::strcmp(option, "--codec") == 0) {
        const char* const codec = argv[++i];
        if (std::strcmp(codec, "pcm") != 0 && std::strcmp(codec, "ima") != 0) return say_failure(sounds_unknown_codec, codec);
        options.codec = std::strcmp(codec, "ima") == 0 ? sound_codec::ima : sound_codec::pcm;
    }
    else return say_failure(message_sounds_usage);
    options.header_given = options.header_given || std::strcmp(option, "--header") == 0;
    return 0;
}

// Reads the options, then DIR and the sounds with each @FILE's read, into options.
// Returns 0, or the exit status of a usage line, a refused value or an unreadable file.
int parse(int argc, char** argv, run_options& options)
{
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (const int status = read_option(argc, argv, i, options)) return status;
    }
    for (; i < argc; ++i) {
        if (argv[i][0] != '@') options.arguments.push_back(argv[i]);
        else if (const int status = read_argument_file(argv[i] + 1, options)) return status;
    }
    return 0;
}

// --board's own checks: --fit board, --sketch-uses and --sketch-over need it, and
// each sets the bytes the sounds fit, as --fit BYTES and --rate do.
int board_check(const run_options& options)
{
    const char* const needs = options.fit_board         ? "--fit board"
                              : options.sketch_uses != 0 ? "--sketch-uses"
                              : options.sketch_over != 0 ? "--sketch-over"
                                                         : nullptr;
    if (needs != nullptr && options.target == nullptr) return say_failure(sounds_board_needed, needs);
    const int fits = (options.shaping.fit != 0) + options.fit_board + (options.sketch_uses != 0) +
                     (options.sketch_over != 0) + (options.shaping.shape.rate != 0);
    if (fits > 1) return say_failure(sounds_fit_once);
    const bool sketch = options.sketch_uses != 0 || options.sketch_over != 0;
    if (sketch && !board_is_avr(*options.target)) return say_failure(sounds_sketch_not_arduino, options.target->name.data());
    return 0;
}

// The form a board's sounds need, where no option gives one: .progmem.data on an AVR,
// and on the Mega --far where the sounds are fitted to more than its near flash holds.
// A firmware places its sounds itself.
void board_form(run_options& options)
{
    const board* const target = options.target;
    if (target == nullptr || !board_is_avr(*target) || options.section != nullptr || options.far || options.texts ||
        options.firmware != nullptr)
        return;
    const bool fitted_large = options.fit_board || options.sketch_uses != 0 || options.sketch_over != 0 ||
                              options.shaping.fit > mega_near_bytes;
    if (target->chip == board_chip::atmega2560 && fitted_large) options.far = true;
    else options.section = ".progmem.data";
}

// Judges the shaping options against each other: returns 0, or the exit status.
int shaping_check(const run_options& options)
{
    if ((options.shaping.fit != 0 || options.fit_board) && options.shaping.shape.rate != 0)
        return say_failure(sounds_rate_with_fit);
    if (options.shaping.shape.normalize && options.shaping.shape.gain_db != 0) return say_failure(sounds_gain_with_normalize);
    return 0;
}

// Judges the options of a firmware's run: a board romtone has a player for, a file
// of the kind it loads, the sounds, and nothing of a library's. Returns 0, or the
// exit status.
int firmware_options_check(const run_options& options)
{
    if (options.arguments.empty()) return say_failure(sounds_firmware_usage);
    if (options.target == nullptr) return say_failure(sounds_firmware_without_board);
    const firmware_player* const player = firmware_player_of(*options.target);
    if (player == nullptr) return say_failure(sounds_firmware_no_player, options.target->name.data());
    const std::string_view file = options.firmware, extension = player->extension;
    if (file.size() <= extension.size() || file.substr(file.size() - extension.size()) != extension)
        return say_failure(sounds_firmware_extension, options.target->name.data(), player->extension, options.firmware);
    if (options.part != run_part::all || options.texts || options.header_given || options.section != nullptr ||
        options.far || options.preview != nullptr)
        return say_failure(sounds_firmware_with_library);
    return shaping_check(options);
}

// Judges the options parse read: returns 0, or the exit status of a usage line or of
// options that cannot go together.
int options_check(const run_options& options)
{
    if (options.firmware != nullptr) return firmware_options_check(options);
    // An empty DIR would put the files at the root.
    if (options.arguments.size() < 2 || options.arguments[0].empty()) return say_failure(message_sounds_usage);
    if (options.preview != nullptr && *options.preview == '\0') return say_failure(sounds_empty_preview);
    if (options.far && (options.texts || options.section != nullptr)) return say_failure(sounds_far_with_text_or_section);
    if (options.texts && (options.header_given || options.section != nullptr || options.part == run_part::header_only))
        return say_failure(sounds_text_with_header);
    if (options.texts && options.codec == sound_codec::ima) return say_failure(sounds_text_with_ima);
    if (options.texts && (options.shaping_given || options.preview != nullptr)) return say_failure(sounds_text_with_shaping);
    if (const int status = shaping_check(options)) return status;
    return board_check(options);
}

// What the shaping takes from the other options: the form and codec the arrays are written in.
void shaping_form(run_options& options)
{
    options.shaping.texts = options.texts;
    options.shaping.ima = options.codec == sound_codec::ima;
    options.shaping.progmem = options.section != nullptr && std::strcmp(options.section, ".progmem.data") == 0;
    options.shaping.counted = options.target != nullptr;
    options.shaping.far_helps =
        options.target != nullptr && options.target->chip == board_chip::atmega2560 && !options.far;
}

// --version: the version and the kinds of file this build reads.
int say_version()
{
    say(sounds_version, ROMTONE_VERSION);
    std::string error;
    const std::vector<sound_format_name> formats = sound_formats(error);
    for (const sound_format_name& format : formats) say(sounds_version_reads, format.name.c_str(), format.extension.c_str());
    if (formats.empty()) say(sounds_version_romtone_only, error.c_str());
    return 0;
}


// A section's name as the assembler takes it whole, in any object format: written
// unquoted into its .section line, anything else could end the line or the name.
bool is_section_name(const char* name)
{
    const char* const allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._$";
    return *name != '\0' && std::strspn(name, allowed) == std::strlen(name);
}

// A run as its options give it: the sounds, the library they make, and the files
// it reads and writes.
struct sound_run {
    std::vector<sound_entry> sounds;
    sound_library library;
    bool with_header;  // the header and the table
    bool with_sounds;  // the sounds' files
    bool keeps_list;   // a whole run keeps the folder's list of the files it wrote there
    std::vector<std::string> outputs;
    std::vector<const char*> inputs;
    folder_list list;
    // The list of the library's previews in their folder, where it is another: its
    // previews of sounds no longer given are removed as DIR's C files are.
    bool keeps_preview_list = false;
    folder_list preview_list;
};

// The one conversion open at a time.
conversion record;

// Whether a sound's array is written from its values, read whole first: where it was
// shaped, has a preview, or is far (its parts are cut from it); else romtone's
// conversion writes it as it reads it.
bool from_values(const run_options& options, const sound_library& library, const sound_plan& plan)
{
    return plan.shaped || options.preview != nullptr || library.far || options.firmware != nullptr;
}

// Reads into plan.values what romtone reads of a sound that is not shaped, where its
// array is written from its values; the sound is opened here unless it is the one
// sound, open from its check.
int read_values(const run_options& options, const sound_run& run, size_t i, sound_plan& plan)
{
    if (plan.shaped || !from_values(options, run.library, plan) || plan.values.file != nullptr) return 0;
    if (run.sounds.size() > 1)
        if (const int status = open_sound(run.sounds[i], record)) return status;
    return romtone_read(run.sounds[i], record, run.library.codec == sound_codec::ima, plan) ? 0 : 1;
}

// Writes a sound's C file: from the values it was shaped to or read into, or
// romtone's text as romtone writes it from the sound, opened here unless it is the one
// sound, open from its check.
int write_sound(const run_options& options, const sound_run& run, size_t i, sound_plan& plan)
{
    const sound_entry& sound = run.sounds[i];
    bool written = false;
    if (!from_values(options, run.library, plan)) {
        if (run.sounds.size() > 1)
            if (const int status = open_sound(sound, record)) return status;
        written = write_sound_file(run.library, sound, record, options.texts);
    } else {
        written = write_sound_array(run.library, sound, {plan.values, plan.to_rate});
        store_close(plan.values);
    }
    if (written && options.touch) written = touch_sound_file(run.library, sound, options.texts);
    return written ? 0 : 1;
}

// The section's, the header's and the sounds' names: returns 0 with run's sounds and
// library made, or the exit status of a name that cannot be used.
int names_check(const run_options& options, sound_run& run)
{
    run.with_header = !options.texts && options.part != run_part::sounds_only;
    run.with_sounds = options.part != run_part::header_only;
    if (options.section != nullptr && !is_section_name(options.section)) return say_failure(sounds_bad_section, options.section);
    if (run.with_header)
        if (const int status = header_name_check(options.header)) return status;
    for (size_t i = 1; i < options.arguments.size(); ++i)
        run.sounds.push_back(sound_from_argument(options.arguments[i].c_str()));
    run.library = {options.arguments[0], options.section, options.header, table_id(options.header), options.codec,
                   options.far};
    const name_rules rules = {options.texts, run.with_header ? options.header : nullptr, run.library.table.c_str(),
                              options.far};
    return sound_names_check(run.sounds, rules);
}

// Whether the folder preview is DIR itself, whose list covers the previews there.
bool preview_in_dir(const char* preview, const std::string& folder)
{
    if (folder == preview) return true;
    const file_identity a = identify(preview), b = identify(folder.c_str());
    return a.exists && b.exists && same_file(a, b);
}

// Reads the preview folder's list, where a run that keeps DIR's writes previews into
// another folder. Returns the exit status.
int preview_list_read(const run_options& options, sound_run& run)
{
    run.keeps_preview_list =
        run.keeps_list && options.preview != nullptr && !preview_in_dir(options.preview, run.library.folder);
    if (!run.keeps_preview_list) return 0;
    return folder_list_read(options.preview, preview_list_name(run.library.table), run.outputs, run.inputs,
                            run.preview_list);
}

// Every file is checked before any is written, against every file the run reads:
// those of a whole run where only the names are checked. Returns 0 with run's
// outputs, inputs and list, or the exit status of a file that cannot be written.
int files_check(const run_options& options, sound_run& run)
{
    run.outputs = written_files(run.library, run.sounds, {run.with_sounds, options.texts, run.with_header, options.preview});
    run.inputs = options.argument_files;
    for (const sound_entry& sound : run.sounds) run.inputs.push_back(sound.path);
    // The build systems' parts, which run at once, leave the list to their build systems.
    run.keeps_list = run.with_header && run.with_sounds;
    if (run.keeps_list)
        if (const int status = folder_list_read(run.library.folder, folder_list_name, run.outputs, run.inputs, run.list)) return status;
    if (const int status = preview_list_read(options, run)) return status;
    return outputs_check(run.outputs, run.inputs);
}

// The part of a line that says how the player's figure was found.
std::string player_figure_source()
{
    if (*player_toolchain_line() == '\0') return "as stated: romtone-sounds was built without avr-gcc to measure it";
    return std::string("measured with ") + player_toolchain_line() + " when romtone-sounds was built";
}

// The bytes --fit board, --sketch-uses or --sketch-over give the sounds, into
// options.shaping.fit, saying how they were found; the sketch's figures take the
// sounds it was built with from the folder's list. Returns the exit status.
int board_budget(run_options& options, const sound_run& run)
{
    const board* const target = options.target;
    if (target == nullptr) return 0;
    const char* const name = target->name.data();
    const board_code code = board_code_of(*target);
    const auto flash = static_cast<unsigned long long>(target->program_flash);
    if (options.fit_board) {
        options.shaping.fit = board_sound_bytes(*target);
        if (options.shaping.fit == 0) return say_failure(sounds_board_no_room, name, flash);
        say(sounds_board_fit, name, static_cast<unsigned long long>(options.shaping.fit), flash,
            static_cast<unsigned long long>(code.core), static_cast<unsigned long long>(code.player),
            player_figure_source().c_str(), sketch_margin_of(*target));
        return 0;
    }
    if (options.sketch_uses == 0 && options.sketch_over == 0) return 0;
    const listed_arrays& then = run.list.arrays_then;
    if (!run.keeps_list || !then.known) return say_failure(sounds_sketch_no_arrays, run.list.path.c_str());
    // The IDE's "Sketch uses" leaves far sounds out; the linker counts every byte.
    const uint64_t counted_then = options.sketch_uses != 0 && then.far ? 0 : then.bytes;
    const uint64_t image = options.sketch_uses != 0 ? options.sketch_uses : linker_flash(*target) + options.sketch_over;
    if (image < counted_then)
        return say_failure(sounds_sketch_below_sounds, static_cast<unsigned long long>(image),
                           static_cast<unsigned long long>(counted_then));
    // One byte more: an odd total of arrays is padded to an even address.
    const uint64_t own = image - counted_then + 1;
    if (own >= target->program_flash) return say_failure(sounds_sketch_no_room, static_cast<unsigned long long>(own), name, flash);
    options.shaping.fit = target->program_flash - own;
    say(sounds_sketch_fit, static_cast<unsigned long long>(own), static_cast<unsigned long long>(then.bytes),
        static_cast<unsigned long long>(options.shaping.fit), name, flash);
    return 0;
}

// With a board: the sounds' bytes and what the board leaves beside them and its code.
void say_board_left(const run_options& options, uint64_t bytes)
{
    const board* const target = options.target;
    const board_code code = board_code_of(*target);
    const uint64_t taken = bytes + code.core + code.player;
    const uint64_t left = target->program_flash > taken ? target->program_flash - taken : 0;
    say(sounds_board_left, static_cast<unsigned long long>(bytes), static_cast<unsigned long long>(code.core + code.player),
        target->name.data(), static_cast<unsigned long long>(left), static_cast<unsigned long long>(target->program_flash));
}

// Writes the run's files. Every sound is checked, and shaped where it needs it,
// before any file is written; one sound is read once. Every preview is written
// before the first C file: a run that fails on a preview leaves the C files, which
// a build compiles, as they were. Returns the exit status.
int write_run(const run_options& options, sound_run& run)
{
    std::vector<sound_plan> plans;
    if (run.with_sounds)
        if (const int status = plan_sounds(run.sounds, options.shaping, record, plans)) return status;
    if (run.with_sounds && options.target != nullptr) {
        const uint64_t bytes = planned_bytes(plans, options.shaping);
        run.list.arrays_now = {true, bytes, options.far};
        say_board_left(options, bytes);
    }
    int status = output_folders_make(run.outputs);
    if (status == 0 && run.keeps_list) status = folder_list_lock(run.list, run.outputs, run.inputs);
    if (status == 0 && run.keeps_preview_list) status = folder_list_lock(run.preview_list, run.outputs, run.inputs);
    for (size_t i = 0; status == 0 && options.preview != nullptr && i < run.sounds.size(); ++i) {
        status = read_values(options, run, i, plans[i]);
        if (status == 0 && !write_sound_preview(preview_file(options.preview, run.sounds[i]), run.library,
                                                {plans[i].values, plans[i].to_rate}))
            status = 1;
    }
    for (size_t i = 0; status == 0 && run.with_sounds && i < run.sounds.size(); ++i) {
        status = read_values(options, run, i, plans[i]);
        if (status == 0) status = write_sound(options, run, i, plans[i]);
    }
    for (sound_plan& plan : plans) store_close(plan.values);
    if (status != 0) {
        // The one sound, open from its check, where nothing read it.
        conversion_abandon(record);
        return status;
    }
    if (run.with_header && !write_library_header(run.library, run.sounds)) return 1;
    const int previews = run.keeps_preview_list ? folder_list_write(run.preview_list, run.outputs) : 0;
    const int sounds = run.keeps_list ? folder_list_write(run.list, run.outputs) : 0;
    return previews != 0 ? previews : sounds;
}

// A sound's array as the firmware keeps it, from the values read or shaped: its
// 8-bit values, or the IMA ADPCM of its 16-bit samples. False where the scratch
// file that keeps them could not be read back.
bool firmware_sound_of(const run_options& options, sound_plan& plan, firmware_sound& sound)
{
    sound = {{}, plan.to_rate, static_cast<uint32_t>(plan.values.count), ROMTONE_CODEC_PCM};
    std::vector<uint8_t> values = store_bytes(plan.values);
    if (values.size() != plan.values.count * plan.values.width) return false;
    if (options.codec == sound_codec::pcm) {
        sound.bytes = std::move(values);
        return true;
    }
    sound.codec = ROMTONE_CODEC_IMA;
    std::vector<int16_t> samples(sound.samples);
    if (!samples.empty()) std::memcpy(samples.data(), values.data(), samples.size() * sizeof(int16_t));
    sound.bytes.resize(ima_array_bytes(samples.size()));
    ima_array_encode(samples.data(), samples.size(), sound.bytes.data());
    return true;
}

// The rate a sound's firmware plays it at, at most, in its codec: a button starts
// IMA ADPCM from the interrupt, which decodes no faster.
uint32_t firmware_rate_limit(const run_options& options, const firmware_player& player)
{
    const uint32_t board_rate = static_cast<uint32_t>(options.target->max_rate);
    return options.codec == sound_codec::ima && player.ima_rate < board_rate ? player.ima_rate : board_rate;
}

// The sounds' names, as the firmware's program information gives them.
std::vector<std::string> sound_ids(const std::vector<sound_entry>& sounds)
{
    std::vector<std::string> ids;
    for (const sound_entry& sound : sounds) ids.push_back(sound.id);
    return ids;
}

// A run with --firmware: the sounds shaped as for a library, then placed in the
// board's player and written as the board loads it. Returns the exit status.
int firmware_run(run_options& options, sound_run& run)
{
    for (const std::string& argument : options.arguments) run.sounds.push_back(sound_from_argument(argument.c_str()));
    const name_rules rules = {false, nullptr, "sounds", false};
    if (const int status = sound_names_check(run.sounds, rules)) return status;
    run.library = {".", nullptr, "sounds.h", "sounds", options.codec, false};
    std::vector<const char*> inputs = options.argument_files;
    for (const sound_entry& sound : run.sounds) inputs.push_back(sound.path);
    if (const int status = outputs_check({options.firmware}, inputs)) return status;
    const board& target = *options.target;
    const firmware_player& player = *firmware_player_of(target);
    firmware_image image;
    if (const int status = firmware_read(player, image)) return status;
    if (const int status = firmware_describe(image, sound_ids(run.sounds))) return status;
    const uint64_t room = firmware_room(image, target, run.sounds.size());
    if (options.fit_board) options.shaping.fit = room;
    std::vector<sound_plan> plans;
    if (const int status = plan_sounds(run.sounds, options.shaping, record, plans)) return status;
    std::vector<firmware_sound> sounds;
    uint64_t taken = 0;
    int status = 0;
    for (size_t i = 0; status == 0 && i < run.sounds.size(); ++i) {
        const uint32_t limit = firmware_rate_limit(options, player);
        if (plans[i].to_rate > limit) {
            status = say_failure(sounds_firmware_too_fast, run.sounds[i].path, plans[i].to_rate, target.name.data(), limit);
            break;
        }
        status = read_values(options, run, i, plans[i]);
        if (status != 0) break;
        sounds.emplace_back();
        if (!firmware_sound_of(options, plans[i], sounds.back())) {
            status = say_failure(sounds_cannot_read, run.sounds[i].path);
            break;
        }
        taken += sounds.back().bytes.size();
        store_close(plans[i].values);
    }
    for (sound_plan& plan : plans) store_close(plan.values);
    if (status != 0) {
        conversion_abandon(record);
        return status;
    }
    if (taken > room)
        return say_failure(sounds_firmware_too_large, static_cast<unsigned long long>(taken),
                           static_cast<unsigned long long>(room), target.name.data());
    if (!firmware_write(options.firmware, image, sounds)) return 1;
    say(sounds_firmware_written, options.firmware, target.name.data(), static_cast<unsigned>(sounds.size()),
        static_cast<unsigned long long>(image.bytes.size()), static_cast<unsigned long long>(target.program_flash),
        static_cast<unsigned long long>(target.program_flash - image.bytes.size()));
    if (sounds.size() > player.buttons)
        say(sounds_firmware_power_on_only, player.buttons + 1, static_cast<unsigned>(sounds.size()), target.name.data(),
            player.buttons, player.button_pins);
    return 0;
}

}  // namespace

int romtone_sounds_main(int argc, char** argv)
{
    // Only to tell which bytes of a name the terminal shows as characters.
    std::setlocale(LC_CTYPE, "");
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(message_sounds_usage, stdout);
        std::fputs(sounds_firmware_usage, stdout);
        std::fputs(sounds_help, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return say_version();
    run_options options;
    if (const int status = parse(argc, argv, options)) return status;
    if (const int status = options_check(options)) return status;
    board_form(options);
    shaping_form(options);
    sound_run run{};
    if (options.firmware != nullptr) return firmware_run(options, run);
    if (const int status = names_check(options, run)) return status;
    if (const int status = files_check(options, run)) return status;
    if (const int status = board_budget(options, run)) return status;
    if (options.part == run_part::check) return 0;
    return write_run(options, run);
}
