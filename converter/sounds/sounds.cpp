#include "sounds.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "conversion.h"
#include "host_file.h"
#include "info.h"
#include "messages.h"
#include "sound_messages.h"
#include "sound_files.h"
#include "sound_names.h"

namespace {

// What a run writes. The build systems' steps write a part each, so that no two
// steps running at once write the same file.
enum class run_part {
    all,          // the sounds' C files, the header and the table
    check,        // nothing: the names are checked, the sounds not even read
    sounds_only,  // --no-header: the sounds' C files
    header_only,  // the header and the table
};

struct run_options {
    run_part part = run_part::all;
    bool texts = false;  // --text: romtone's texts alone, DIR/<id>.txt, and no header
    const char* section = nullptr;
    const char* header = "sounds.h";
    std::vector<std::string> arguments;  // DIR and the sounds, with @FILE read
};

int fail(const char* message)
{
    std::fputs(message, stdout);
    return 1;
}

// Adds the arguments of an @FILE, one a line, to options. Returns false when it cannot be read.
bool read_argument_file(const char* path, run_options& options)
{
    FILE* const in = host_open(path, "rb");
    if (in == nullptr) return false;
    std::string line;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) options.arguments.push_back(line);
        line.clear();
    }
    if (!line.empty()) options.arguments.push_back(line);
    const bool read = !std::ferror(in);
    std::fclose(in);
    return read;
}

// Returns 0 with options filled, or the exit status of a usage line or unreadable file.
int parse(int argc, char** argv, run_options& options)
{
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const char* option = argv[i];
        const bool takes_value = std::strcmp(option, "--section") == 0 || std::strcmp(option, "--header") == 0;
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
        else return fail(message_sounds_usage);
    }
    for (; i < argc; ++i) {
        if (argv[i][0] != '@') options.arguments.push_back(argv[i]);
        else if (!read_argument_file(argv[i] + 1, options)) return std::printf(sounds_cannot_read_arguments, argv[i] + 1), 1;
    }
    if (options.arguments.size() < 2) return fail(message_sounds_usage);
    return 0;
}

bool holds_any(const char* text, const char* characters) { return std::strpbrk(text, characters) != nullptr; }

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

// Opens a sound as romtone does, and checks that a player can play it. Prints why
// not (romtone's line, then romtone-info's from the same reading) and returns false,
// nothing left open.
bool open_sound(const sound_entry& sound)
{
    const conversion_failure refused = conversion_open(sound.path, record);
    if (refused != conversion_failure::none) {
        std::fputs(refusal_lines[static_cast<int>(refused)], stdout);
        info_say(sound.path, record.file);
        return false;
    }
    if (!file_playable(record.file)) {
        conversion_abandon(record);
        std::printf(sounds_zero_rate, sound.path);
        return false;
    }
    return true;
}

}  // namespace

int romtone_sounds_main(int argc, char** argv)
{
    run_options options;
    if (const int status = parse(argc, argv, options)) return status;
    if (options.section != nullptr && holds_any(options.section, "\"\\\n\r"))
        return std::printf(sounds_bad_section, options.section), 1;
    if (holds_any(options.header, "\"\\\n\r")) return std::printf(sounds_bad_header, options.header), 1;

    std::vector<sound_entry> sounds;
    for (size_t i = 1; i < options.arguments.size(); ++i) sounds.push_back(sound_from_argument(options.arguments[i].c_str()));
    const bool texts = options.texts;
    const bool with_header = !texts && options.part != run_part::sounds_only;
    const sound_library library = {options.arguments[0], options.section, options.header, table_id(options.header)};
    const name_rules rules = {texts, with_header ? options.header : nullptr, library.table.c_str()};
    if (!sound_names_check(sounds, rules)) return 1;
    if (options.part == run_part::check) return 0;

    const bool with_sounds = options.part != run_part::header_only;
    // Every sound is checked before any file is written; one sound is read once.
    const bool one = sounds.size() == 1;
    if (with_sounds) {
        for (const sound_entry& sound : sounds) {
            // Checked, then read again to be written: a pipe would give nothing the second time.
            if (!one && !host_rereadable(sound.path)) return std::printf(sounds_read_once, sound.path), 1;
            if (!open_sound(sound)) return 1;
            if (!one) conversion_abandon(record);
        }
    }
    if (!host_make_folders(library.folder.c_str())) {
        if (one && with_sounds) conversion_abandon(record);
        return std::printf(sounds_cannot_write, library.folder.c_str()), 1;
    }
    if (with_sounds) {
        for (const sound_entry& sound : sounds) {
            if (!one && !open_sound(sound)) return 1;
            if (!write_sound_file(library, sound, record, texts)) return 1;
        }
    }
    if (with_header && !write_library_header(library, sounds)) return 1;
    return 0;
}
