// Writes the Arduino library's zip: stored entries, in the order given, each
// folder before what it holds, with a fixed time and modes and text lines
// ended by LF, so that the same files give the same bytes on every system.
//   library_zip OUTPUT.zip NAME=FILE...
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// 1980-01-01 00:00, the earliest time the format holds.
constexpr std::uint16_t dos_time = 0;
// The day sits in bits 0-4, the month in bits 5-8 and the years since 1980 above them, so 33 is 1
// January 1980; day and month count from 1, which is why the date can't be 0 as the time is.
constexpr std::uint16_t dos_date = (1 << 5) | 1;
constexpr std::uint32_t file_mode = 0100644u << 16;
constexpr std::uint32_t folder_mode = (040755u << 16) | 0x10;  // and MS-DOS's folder bit
// The high byte, 3 for Unix, tells an unzipper to read the upper half of an entry's external
// attributes as a Unix mode.
constexpr std::uint16_t made_by_unix = (3 << 8) | 20;
constexpr std::uint16_t version_needed = 10;

// The caller fills name, data and mode; archive() works out crc and offset.
struct entry {
    std::string name;
    std::string data;
    std::uint32_t mode = file_mode;
    std::uint32_t crc = 0;
    std::uint32_t offset = 0;
};

std::uint32_t crc32(const std::string& data)
{
    std::uint32_t crc = 0xffffffffu;
    // The bytes must be unsigned: a negative char would be sign-extended and flip the upper 24
    // bits of crc too.
    for (unsigned char byte : data) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones or zero, so the polynomial is applied just where the bit
        // shifted out was 1. Empty data, as a folder's, gives 0.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Low byte first whatever the host's byte order: through put32, 0x04034b50 comes out as 50 4b 03
// 04.
void put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// The fields that the local header and the central directory share, from the version needed on.
void put_common(std::string& out, const entry& e)
{
    put16(out, version_needed);
    put16(out, 0);  // no flags
    put16(out, 0);  // stored
    put16(out, dos_time);
    put16(out, dos_date);
    put32(out, e.crc);
    // Compressed size, then uncompressed: equal, as the data is stored.
    put32(out, static_cast<std::uint32_t>(e.data.size()));
    put32(out, static_cast<std::uint32_t>(e.data.size()));
    put16(out, static_cast<std::uint32_t>(e.name.size()));
    put16(out, 0);  // no extra field
}

bool read_text(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    // Drops a CR just where an LF follows: "a\r\nb\r" becomes "a\nb\r".
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        text += raw[i];
    }
    return true;
}

std::string archive(std::vector<entry>& entries)
{
    std::string out;
    for (entry& e : entries) {
        e.crc = crc32(e.data);
        // Taken before the local header is appended, so it points at the header's signature; the
        // first entry's is 0.
        e.offset = static_cast<std::uint32_t>(out.size());
        put32(out, 0x04034b50);
        put_common(out, e);
        out += e.name;
        out += e.data;
    }
    const auto directory = static_cast<std::uint32_t>(out.size());
    for (const entry& e : entries) {
        put32(out, 0x02014b50);
        put16(out, made_by_unix);
        put_common(out, e);
        put16(out, 0);  // no comment
        put16(out, 0);  // disk
        put16(out, 0);  // internal attributes
        put32(out, e.mode);
        put32(out, e.offset);
        out += e.name;
    }
    // Measured before the end record is appended, so that it counts the central directory alone.
    const auto directory_size = static_cast<std::uint32_t>(out.size()) - directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The entries on this disk, then in the whole archive: the same number, as there is one disk.
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, directory_size);
    put32(out, directory);
    put16(out, 0);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: library_zip OUTPUT.zip NAME=FILE...\n");
        return 2;
    }
    std::vector<entry> entries;
    std::set<std::string> folders;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::fprintf(stderr, "library_zip: not NAME=FILE: %s\n", argv[i]);
            return 2;
        }
        const std::string name = argument.substr(0, equals);
        // Each slash ends one folder's name, which keeps the slash: "a/b/c.h" adds "a/", then
        // "a/b/", and a later "a/d.h" adds no folder.
        for (auto slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
            if (folders.insert(name.substr(0, slash + 1)).second)
                entries.push_back({name.substr(0, slash + 1), "", folder_mode});
        }
        entry file{name, ""};
        if (!read_text(argument.substr(equals + 1), file.data)) {
            std::fprintf(stderr, "library_zip: cannot read %s\n", argument.c_str() + equals + 1);
            return 1;
        }
        entries.push_back(file);
    }
    // Every input has been read by now, so an unreadable one ends the run with an earlier archive
    // untouched.
    const std::string bytes = archive(entries);
    const std::string temporary = std::string(argv[1]) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so the test after it also catches a write that
        // fails only then.
        out.close();
        if (!out) {
            std::fprintf(stderr, "library_zip: cannot write %s\n", temporary.c_str());
            std::remove(temporary.c_str());
            return 1;
        }
    }
    // Where rename does not replace an existing file, as on Windows, the old archive must go
    // first; on a first run there is none, so the result is not checked.
    std::remove(argv[1]);
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "library_zip: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
