#include "sound_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "c_array.h"
#include "host_file.h"
#include "ima_array.h"
#include "output_file.h"
#include "preview_file.h"
#include "romtone_ima.h"
#include "romtone_sound.h"
#include "sound_library_names.h"
#include "sound_messages.h"
#include "sound_record.h"

namespace {

// gcc warns of each value from 0x80 up where char is signed; they stand for the same bytes.
const char signed_char_note[] =
    "/* Where char is signed, the values from 0x80 up stand for the same bytes. */\n"
    "#if defined(__GNUC__) && !defined(__clang__)\n"
    "#pragma GCC diagnostic ignored \"-Woverflow\"\n"
    "#endif\n";

// A number of the contract's as the text of a string literal.
#define STATED(number) STATED_TEXT(number)
#define STATED_TEXT(number) #number

// What a library's files say of its codec.
struct codec_words {
    const char* type;     // of the arrays
    int value;            // of the sound's codec constant
    const char* holds;    // what an array holds, in the header's comment
    const char* named;    // the codec's macro, in the header's comment with its value
    const char* reading;  // the header comment's last sentence
    const char* cast;     // before an array in the table of const char* values
};
const codec_words pcm_words = {
    c_array_type, ROMTONE_CODEC_PCM, "the values romtone writes for its sound", "ROMTONE_CODEC_PCM",
    "The values are unsigned bytes, 0x80 for silence: read them through\n * unsigned char where char is signed.", ""};
const codec_words ima_words = {
    ima_array_type, ROMTONE_CODEC_IMA, "its sound as IMA ADPCM, in WAV's blocks of " STATED(ROMTONE_IMA_BLOCK_BYTES) " bytes", "ROMTONE_CODEC_IMA",
    "The arrays are of unsigned char, which romtone_play does not take: play\n * them with romtone_play_sound, "
    "through the table.",
    "(const char*)"};

const codec_words& words_of(const sound_library& library)
{
    return library.codec == sound_codec::ima ? ima_words : pcm_words;
}

// A far sound's length has 32 bits, as its parts may hold more than an int counts.
const char* length_type(const sound_library& library) { return library.far ? "unsigned long" : "unsigned int"; }

void declare(FILE* out, const sound_library& library, const std::string& id)
{
    const char* const name = id.c_str();
    if (library.far)
        std::fprintf(out, "extern const unsigned long %s%s[];\n", name, parts_suffix);
    else
        std::fprintf(out, "extern %s %s[];\n", words_of(library).type, name);
    std::fprintf(out,
                 "extern const %s %s%s;\nextern const unsigned long %s%s;\nextern const unsigned char %s%s;\n"
                 "extern const unsigned long %s%s;\n",
                 length_type(library), name, length_suffix, name, rate_suffix, name, codec_suffix, name, samples_suffix);
}

// Defines the sound's length, rate, codec and number of samples; length and samples
// are C expressions.
void define_constants(FILE* out, const sound_library& library, const std::string& id, const std::string& length,
                      uint32_t rate, const std::string& samples)
{
    const char* const name = id.c_str();
    std::fprintf(out,
                 "const %s %s%s = %s;\nconst unsigned long %s%s = %luUL;\nconst unsigned char %s%s = %d;\n"
                 "const unsigned long %s%s = %s;\n",
                 length_type(library), name, length_suffix, length.c_str(), name, rate_suffix,
                 static_cast<unsigned long>(rate), name, codec_suffix, words_of(library).value, name, samples_suffix,
                 samples.c_str());
}

// A count of bytes or samples as C text.
std::string unsigned_long_text(uint64_t count) { return std::to_string(count) + "UL"; }

// A file's own name inside a comment: without its folder it holds no "/", so it
// cannot end the comment, and ASCII's control characters show as "?" (whatever the
// locale: the same sounds give the same files everywhere).
std::string in_comment(const char* path)
{
    std::string name;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '/' || *c == '\\') {
            name.clear();
            continue;
        }
        const auto byte = static_cast<unsigned char>(*c);
        name += byte < 0x20 || byte == 0x7F ? '?' : *c;
    }
    return name;
}

std::string in_folder(const sound_library& library, const std::string& name) { return library.folder + "/" + name; }
std::string sound_file_name(const sound_entry& sound, bool as_text) { return sound.id + (as_text ? ".txt" : ".c"); }

// Opens folder/name for a whole new text, or prints why it cannot be written.
FILE* open_in(const sound_library& library, const std::string& name, std::string& path)
{
    path = in_folder(library, name);
    return open_written(path);
}

}  // namespace

FILE* open_written(const std::string& path)
{
    errno = 0;
    FILE* const out = output_open(path.c_str());
    if (out == nullptr) say_failure(sounds_cannot_write, path.c_str(), system_reason(errno));
    return out;
}

bool touch_sound_file(const sound_library& library, const sound_entry& sound, bool as_text)
{
    const std::string path = in_folder(library, sound_file_name(sound, as_text));
    errno = 0;
    if (host_touch(path.c_str())) return true;
    say_failure(sounds_cannot_write, path.c_str(), system_reason(errno));
    return false;
}

bool close_written(FILE* out, const std::string& path, bool complete, int error)
{
    errno = error;
    const bool written = complete && std::fflush(out) == 0 && !std::ferror(out);
    error = errno;
    if (output_close(written, true)) return true;
    say_failure(sounds_cannot_write, path.c_str(), system_reason(error != 0 ? error : errno));
    return false;
}

namespace {

// The open input's samples as an IMA ADPCM array, as conversion_write writes romtone's text.
conversion_failure ima_write(conversion& record, FILE* out, const char* name)
{
    std::setvbuf(out, nullptr, _IONBF, 0);
    ima_array_begin(out, name);
    const bool read = conversion_read(
        record, [](const int16_t* samples, int count, void*) { ima_array_samples(samples, count); }, nullptr);
    const bool written = ima_array_end();
    if (!read) return conversion_failure::cannot_read;
    return written ? conversion_failure::none : conversion_failure::cannot_write;
}

}  // namespace

std::string preview_file(const char* preview, const sound_entry& sound) { return std::string(preview) + "/" + sound.id + ".wav"; }

std::vector<std::string> written_files(const sound_library& library, const std::vector<sound_entry>& sounds,
                                       const written_parts& parts)
{
    std::vector<std::string> paths;
    if (parts.sounds)
        for (const sound_entry& sound : sounds) {
            paths.push_back(in_folder(library, sound_file_name(sound, parts.as_text)));
            if (parts.preview != nullptr) paths.push_back(preview_file(parts.preview, sound));
        }
    if (parts.header) {
        paths.push_back(in_folder(library, library.header));
        paths.push_back(in_folder(library, library.table + ".c"));
    }
    return paths;
}

namespace {

// Writes the sound's file around its array, which write (out, name) writes and
// abandon gives up where the file cannot be opened.
template <class Write, class Abandon>
bool write_array_file(const sound_library& library, const sound_entry& sound, bool as_text, uint32_t rate,
                      Write write, Abandon abandon)
{
    std::string path;
    FILE* const out = open_in(library, sound_file_name(sound, as_text), path);
    if (out == nullptr) {
        abandon();
        return false;
    }
    const bool ima = library.codec == sound_codec::ima;
    if (!as_text) {
        if (!ima) std::fputs(signed_char_note, out);
        declare(out, library, sound.id);
        if (library.section != nullptr) std::fprintf(out, "__attribute__((section(\"%s\")))\n", library.section);
    }
    errno = 0;
    const conversion_failure failure = write(out, as_text ? c_array_name : sound.id.c_str());
    const int error = errno;
    if (!as_text) {
        const std::string size = "sizeof " + sound.id;
        define_constants(out, library, sound.id, size, rate, ima ? unsigned_long_text(ima_array_count()) : size);
    }
    if (failure == conversion_failure::cannot_read) {
        output_close(false, true);
        say_failure(sounds_cannot_read, sound.path);
        return false;
    }
    return close_written(out, path, failure == conversion_failure::none, failure == conversion_failure::none ? 0 : error);
}

}  // namespace

bool write_sound_file(const sound_library& library, const sound_entry& sound, conversion& record, bool as_text)
{
    const bool ima = library.codec == sound_codec::ima && !as_text;
    return write_array_file(
        library, sound, as_text, record.file.info.sample_rate,
        [&record, ima](FILE* out, const char* name) {
            return ima ? ima_write(record, out, name) : conversion_write(record, out, name);
        },
        [&record] { conversion_abandon(record); });
}

namespace {

// Every part of a far sound but its last holds as many bytes as avr-gcc allows one array.
constexpr size_t far_part_bytes = largest_avr_object;
// Read-only and executable, so that the linker puts the parts after the code: its
// script puts every .progmem section before it, where the core's own tables must
// stay below 64 KiB. The ";" ends the line before the flags gcc would add.
const char far_section[] = "__attribute__((section(\".romtone_far,\\\"ax\\\",@progbits;\"), used, externally_visible))\n";

// Gives give(bytes, count) the bytes of the array that array's values make, a piece at
// a time: the 8-bit values as they are, or the samples as IMA ADPCM, a few whole
// blocks at a time. False where the values could not be read back.
template <class Give>
bool array_pieces(const sound_library& library, const sound_array& array, Give give)
{
    constexpr size_t blocks = 16;
    static int16_t samples[blocks * ROMTONE_IMA_BLOCK_SAMPLES];
    static uint8_t bytes[blocks * ROMTONE_IMA_BLOCK_SAMPLES];
    const bool ima = library.codec == sound_codec::ima;
    if (!store_rewind(array.values)) return false;
    for (size_t got; (got = store_read(array.values, ima ? static_cast<void*>(samples) : bytes, sizeof samples / 2)) > 0;) {
        if (!ima) {
            give(bytes, got);
            continue;
        }
        ima_array_encode(samples, got, bytes);
        give(bytes, static_cast<size_t>(ima_array_bytes(got)));
    }
    return !array.values.failed;
}

// The bytes of the array that array's values make.
uint64_t array_byte_count(const sound_library& library, const sound_array& array)
{
    return library.codec == sound_codec::ima ? ima_array_bytes(array.values.count) : array.values.count;
}

// Writes folder/<id>.c of a far sound: its bytes in parts, their addresses and the
// constants, its length in 32 bits.
bool write_far_file(const sound_library& library, const sound_entry& sound, const sound_array& array)
{
    std::string path;
    FILE* const out = open_in(library, sound_file_name(sound, false), path);
    if (out == nullptr) return false;
    const bool ima = library.codec == sound_codec::ima;
    if (!ima) std::fputs(signed_char_note, out);
    declare(out, library, sound.id);
    std::string longs;
    bool written = true;
    std::setvbuf(out, nullptr, _IONBF, 0);
    errno = 0;
    size_t part = 0;
    size_t in_part = 0;  // the bytes of the part being written; 0 where none is begun
    const auto begin_part = [&] {
        const std::string part_name = sound.id + part_suffix + std::to_string(part++);
        std::fputs(far_section, out);
        c_array_begin(out, part_name.c_str(), words_of(library).type);
        longs += "\\n.long " + part_name;
    };
    const bool read = array_pieces(library, array, [&](const uint8_t* bytes, size_t count) {
        while (written && count > 0) {
            if (in_part == 0) begin_part();
            const size_t piece = std::min(count, far_part_bytes - in_part);
            c_array_bytes(bytes, static_cast<int>(piece));
            bytes += piece;
            count -= piece;
            in_part += piece;
            if (in_part == far_part_bytes) {
                written = c_array_end();
                in_part = 0;
            }
        }
    });
    if (written && in_part > 0) written = c_array_end();
    const int error = errno;
    if (!read) {
        output_close(false, true);
        say_failure(sounds_no_scratch, sound.path);
        return false;
    }
    // Only the assembler gives a table a symbol's whole flash address: C's pointers
    // have 16 bits there. In .rodata, as the file's other constants, which the
    // start-up code's __do_copy_data copies to RAM: gcc names it for its own data,
    // and this for this.
    const uint64_t byte_count = array_byte_count(library, array);
    const auto count = static_cast<unsigned long>(part);
    const std::string parts_name = sound.id + parts_suffix;
    const char* const parts = parts_name.c_str();
    std::fprintf(out,
                 "__asm__(\".section .rodata.%s,\\\"a\\\",@progbits\\n.global %s\\n"
                 ".type %s, @object\\n.size %s, %lu\\n%s:%s\\n.global __do_copy_data\\n.previous\");\n",
                 parts, parts, parts, parts, 4 * count, parts, longs.c_str());
    define_constants(out, library, sound.id, unsigned_long_text(byte_count), array.rate,
                     unsigned_long_text(array.values.count));
    return close_written(out, path, written, written ? 0 : error);
}

}  // namespace

bool write_sound_array(const sound_library& library, const sound_entry& sound, const sound_array& array)
{
    if (library.far) return write_far_file(library, sound, array);
    bool read = true;
    const auto write = [&library, &array, &read](FILE* out, const char* name) {
        std::setvbuf(out, nullptr, _IONBF, 0);
        const bool ima = library.codec == sound_codec::ima;
        if (ima) ima_array_begin(out, name);
        else c_array_begin(out, name);
        // The samples go to the IMA writer, which counts them, and encodes them as array_pieces does.
        static int16_t samples[conversion_block_samples];
        static uint8_t values[conversion_block_samples];
        read = store_rewind(array.values);
        for (size_t got; read && (got = store_read(array.values, ima ? static_cast<void*>(samples) : values,
                                                     conversion_block_samples)) > 0;) {
            if (ima) ima_array_samples(samples, static_cast<int>(got));
            else c_array_bytes(values, static_cast<int>(got));
        }
        read = read && !array.values.failed;
        const bool ended = ima ? ima_array_end() : c_array_end();
        return !read ? conversion_failure::cannot_read : ended ? conversion_failure::none : conversion_failure::cannot_write;
    };
    return write_array_file(library, sound, false, array.rate, write, [] {});
}

bool write_sound_preview(const std::string& path, const sound_library& library, const sound_array& array)
{
    FILE* const out = open_written(path);
    if (out == nullptr) return false;
    errno = 0;
    bool written = preview_begin(out, array.values.count, array.rate);
    static int16_t samples[ima_pin_block];
    static uint8_t values[ima_pin_block];
    const bool ima = library.codec == sound_codec::ima;
    bool read = store_rewind(array.values);
    for (size_t got; written && read && (got = store_read(array.values, ima ? static_cast<void*>(samples) : values,
                                                           ima_pin_block)) > 0;) {
        // What the board plays: the values, or the IMA ADPCM decoded at the pin.
        if (ima) ima_pin_values(samples, got, values);
        preview_values(values, got);
    }
    read = read && !array.values.failed;
    written = preview_end() && written;
    const int error = errno;
    if (!read) {
        output_close(false, true);
        say_failure(sounds_no_scratch, path.c_str());
        return false;
    }
    return close_written(out, path, written, written ? 0 : error);
}

namespace {

// What the header's comment says of a sound's array, or a far sound's parts, and its length.
std::string array_words(const sound_library& library)
{
    const codec_words& words = words_of(library);
    // A far sound's bytes are in its parts, which the header does not declare.
    if (library.far)
        return std::string("Each sound's parts hold\n * ") + words.holds +
               ", far: in parts of\n"
               " * ROMTONE_PART_BYTES but the last, in the section .romtone_far after the\n"
               " * code; the unsigned long array named as the sound with " + parts_suffix + " after it\n"
               " * holds their 32-bit flash addresses,\n"
               " * the unsigned long with " + length_suffix + " after it its number of bytes,\n";
    return std::string("Each array holds\n * ") + words.holds +
           (library.section != nullptr ? std::string(" (in the section ") + library.section + ")" : "") +
           ";\n * the unsigned int named as the array with " + length_suffix + " after it its number of bytes,\n";
}

// Writes the header: what the names hold, the record, and every sound's and the table's declarations.
bool write_header(const sound_library& library, const std::vector<sound_entry>& sounds)
{
    // In the table's own case: headers whose names differ only in case get guards of their own.
    const std::string guard = "ROMTONE_SOUNDS_" + library.table + "_H";
    std::string path;
    FILE* const out = open_in(library, library.header, path);
    if (out == nullptr) return false;
    const char* const table = library.table.c_str();
    const codec_words& words = words_of(library);
    std::fprintf(out,
                 "/* The sounds of %s, made by romtone-sounds. %s"
                 " * the unsigned long with %s after it the sound's sample rate in Hz, the\n"
                 " * unsigned char with %s after it its codec (%s, %d),\n"
                 " * and the unsigned long with %s after it the number of its samples.\n"
                 " * %s[] lists the sounds in the order they were given, %s%s of them;\n"
                 " * only a program that uses it links it.\n"
                 " * %s */\n"
                 "#ifndef %s\n#define %s\n\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n%s",
                 in_comment(library.header).c_str(), array_words(library).c_str(), rate_suffix, codec_suffix,
                 words.named, words.value, samples_suffix, table, table, count_suffix, words.reading, guard.c_str(),
                 guard.c_str(), sound_record_text);
    for (const sound_entry& sound : sounds) {
        std::fprintf(out, "\n/* %s */\n", in_comment(sound.path).c_str());
        declare(out, library, sound.id);
    }
    std::fprintf(out,
                 "\nextern const struct romtone_sound %s[];\nextern const unsigned int %s%s;\n\n"
                 "#ifdef __cplusplus\n}\n#endif\n\n#endif\n",
                 table, table, count_suffix);
    return close_written(out, path, true);
}

// A sound's struct romtone_sound in the table, its fields in the record's order.
std::string record_of(const sound_library& library, const sound_entry& sound)
{
    std::string record = "{";
    for (const record_field& field : record_fields) {
        if (record.size() > 1) record += ", ";
        if (!(library.far ? field.far : field.near)) {
            record += "0";
            continue;
        }
        // The sound's own array is of its codec's type, which the record may not take.
        const bool values = field.suffix[0] == '\0';
        record += (field.array ? values ? words_of(library).cast : "" : "&") + sound.id + field.suffix;
    }
    return record + "}";
}

// Writes the table's C file: every sound's record, and their number.
bool write_table(const sound_library& library, const std::vector<sound_entry>& sounds)
{
    std::string path;
    FILE* const out = open_in(library, library.table + ".c", path);
    if (out == nullptr) return false;
    const char* const table = library.table.c_str();
    std::fprintf(out, "/* The table of the sounds of %s, made by romtone-sounds. */\n#include \"%s\"\n\n"
                      "const struct romtone_sound %s[] = {\n",
                 in_comment(library.header).c_str(), library.header, table);
    for (const sound_entry& sound : sounds) std::fprintf(out, "    %s,\n", record_of(library, sound).c_str());
    std::fprintf(out, "};\nconst unsigned int %s%s = sizeof %s / sizeof %s[0];\n", table, count_suffix, table, table);
    return close_written(out, path, true);
}

}  // namespace

bool write_library_header(const sound_library& library, const std::vector<sound_entry>& sounds)
{
    return write_header(library, sounds) && write_table(library, sounds);
}
