#include "sounds.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "conversion.h"
#include "host_file.h"
#include "info.h"
#include "messages.h"
#include "sound_files.h"
#include "sound_folder.h"
#include "sound_messages.h"
#include "sound_names.h"
#include "sound_outputs.h"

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
    bool header_given = false;
    const char* section = nullptr;
    const char* header = "sounds.h";
    sound_codec codec = sound_codec::pcm;
    std::vector<std::string> arguments;  // DIR and the sounds, with @FILE read
    std::vector<const char*> argument_files;
};

// Adds the arguments of an @FILE, one a line, to options: a line ends at LF, CR or
// CR LF, and an empty one is none. Returns the exit status.
int read_argument_file(const char* path, run_options& options)
{
    errno = 0;
    FILE* const in = host_open(path, "rb");
    if (in == nullptr) return fail(sounds_cannot_read_arguments, path, system_reason(errno));
    options.argument_files.push_back(path);
    std::string line;
    unsigned number = 1;
    int status = 0;
    for (int c, previous = EOF; status == 0 && (c = std::fgetc(in)) != EOF; previous = c) {
        const bool line_end = c == '\n' || c == '\r';
        if (c == '\0') {
            status = fail(sounds_arguments_nul, number, path);
        } else if (!line_end && line.size() == longest_argument_line) {
            status = fail(sounds_arguments_long_line, number, path);
        } else if (!line_end) {
            line += static_cast<char>(c);
        } else if (c == '\r' || previous != '\r') {
            if (!line.empty()) options.arguments.push_back(line);
            line.clear();
            ++number;
        }
    }
    if (status == 0 && std::ferror(in)) status = fail(sounds_cannot_read_arguments, path, system_reason(errno));
    if (status == 0 && !line.empty()) options.arguments.push_back(line);
    std::fclose(in);
    return status;
}

// Returns 0 with options filled, or the exit status of a usage line or unreadable file.
int parse(int argc, char** argv, run_options& options)
{
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const char* option = argv[i];
        const bool takes_value = std::strcmp(option, "--section") == 0 || std::strcmp(option, "--header") == 0 ||
                                 std::strcmp(option, "--codec") == 0;
        if (std::strcmp(option, "--") == 0) {
            ++i;
            break;
        }
        if (takes_value && i + 1 == argc) return fail(message_sounds_usage);
        if (std::strcmp(option, "--section") == 0) options.section = argv[++i];
        else if (std::strcmp(option, "--header") == 0) options.header = argv[++i];
        else if (std::strcmp(option, "--check") == 0) options.part = run_part::check;
        else if (std::strcmp(option, "--no-header") == 0) options.part = run_part::sounds_only;
        else if (std::strcmp(option, "--header-only") == 0) options.part = run_part::header_only;
        else if (std::strcmp(option, "--text") == 0) options.texts = true;
        else if (std::strcmp(option, "--codec") == 0) {
            const char* const codec = argv[++i];
            if (std::strcmp(codec, "pcm") != 0 && std::strcmp(codec, "ima") != 0) return fail(sounds_unknown_codec, codec);
            options.codec = std::strcmp(codec, "ima") == 0 ? sound_codec::ima : sound_codec::pcm;
        }
        else return fail(message_sounds_usage);
        options.header_given = options.header_given || std::strcmp(option, "--header") == 0;
    }
    for (; i < argc; ++i) {
        if (argv[i][0] != '@') options.arguments.push_back(argv[i]);
        else if (const int status = read_argument_file(argv[i] + 1, options)) return status;
    }
    // An empty DIR would put the files at the root.
    if (options.arguments.size() < 2 || options.arguments[0].empty()) return fail(message_sounds_usage);
    if (options.texts && (options.header_given || options.section != nullptr || options.part == run_part::header_only))
        return fail(sounds_text_with_header);
    if (options.texts && options.codec == sound_codec::ima) return fail(sounds_text_with_ima);
    return 0;
}

// A section's name as the assembler takes it whole, in any object format: written
// unquoted into its .section line, anything else could end the line or the name.
bool is_section_name(const char* name)
{
    const char* const allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._$";
    return *name != '\0' && std::strspn(name, allowed) == std::strlen(name);
}

// romtone's line for each way the conversion refuses a sound.
const char* const refusal_lines[] = {
    nullptr,              // none
    message_not_normal,   // not_normal
    message_not_single,   // not_mono
    message_cannot_read,  // cannot_read
    nullptr,              // cannot_write: not a refusal of the sound
};

// The one conversion open at a time.
conversion record;

// Opens a sound as romtone does, and checks that a player can play it. Returns the
// exit status, having printed why not (romtone's line, then romtone-info's from the
// same reading) with nothing left open.
int open_sound(const sound_entry& sound)
{
    const conversion_failure refused = conversion_open(sound.path, record);
    if (refused != conversion_failure::none) {
        std::fputs(refusal_lines[static_cast<int>(refused)], stdout);
        info_say(sound.path, record.file);
        return 1;
    }
    if (!file_playable(record.file)) {
        conversion_abandon(record);
        return fail(sounds_zero_rate, sound.path);
    }
    return 0;
}

}  // namespace

int romtone_sounds_main(int argc, char** argv)
{
    // Only to tell which bytes of a name the terminal shows as characters.
    std::setlocale(LC_CTYPE, "");
    run_options options;
    if (const int status = parse(argc, argv, options)) return status;
    const bool texts = options.texts;
    const bool with_header = !texts && options.part != run_part::sounds_only;
    if (options.section != nullptr && !is_section_name(options.section)) return fail(sounds_bad_section, options.section);
    if (with_header)
        if (const int status = header_name_check(options.header)) return status;

    std::vector<sound_entry> sounds;
    for (size_t i = 1; i < options.arguments.size(); ++i) sounds.push_back(sound_from_argument(options.arguments[i].c_str()));
    const sound_library library = {options.arguments[0], options.section, options.header, table_id(options.header),
                                   options.codec};
    const name_rules rules = {texts, with_header ? options.header : nullptr, library.table.c_str()};
    if (const int status = sound_names_check(sounds, rules)) return status;

    // Every file is checked before any is written, against every file the run reads:
    // those of a whole run where only the names are checked.
    const bool with_sounds = options.part != run_part::header_only;
    std::vector<std::string> outputs = written_files(library, sounds, {with_sounds, texts, with_header});
    std::vector<const char*> inputs = options.argument_files;
    for (const sound_entry& sound : sounds) inputs.push_back(sound.path);
    // A whole run keeps the folder's list of the files it wrote there; the build
    // systems' parts, which run at once, leave it to their build systems.
    const bool keeps_list = with_header && with_sounds;
    folder_list list;
    if (keeps_list)
        if (const int status = folder_list_read(library.folder, outputs, inputs, list)) return status;
    if (const int status = outputs_check(outputs, inputs)) return status;
    if (options.part == run_part::check) return 0;

    // Every sound is checked before any file is written; one sound is read once.
    const bool one = sounds.size() == 1;
    if (with_sounds) {
        for (const sound_entry& sound : sounds) {
            // Checked, then read again to be written: a pipe would give nothing the second time.
            if (!one && !host_rereadable(sound.path)) return fail(sounds_read_once, sound.path);
            if (const int status = open_sound(sound)) return status;
            if (!one) conversion_abandon(record);
        }
    }
    if (const int status = output_folders_make(outputs)) {
        if (one && with_sounds) conversion_abandon(record);
        return status;
    }
    if (with_sounds) {
        for (const sound_entry& sound : sounds) {
            if (!one)
                if (const int status = open_sound(sound)) return status;
            if (!write_sound_file(library, sound, record, texts)) return 1;
        }
    }
    if (with_header && !write_library_header(library, sounds)) return 1;
    return keeps_list ? folder_list_write(list, outputs) : 0;
}
