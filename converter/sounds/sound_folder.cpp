#include "sound_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "file_identity.h"
#include "folder_lock.h"
#include "host_file.h"
#include "sound_files.h"
#include "sound_messages.h"
#include "sound_names.h"
#include "sound_outputs.h"

namespace {

// A line of the list holds a size, a digest and a name of at most longest_file_name bytes.
constexpr size_t longest_list_line = 512;
constexpr uint64_t fnv_offset = 14695981039346656037ULL;
constexpr uint64_t fnv_prime = 1099511628211ULL;

// Whether name is one the list may name: a C file, header or preview of the folder itself,
// named as any system takes it whole (no separator, drive, control byte, "~" of a
// Windows short name, or device), never the list.
bool plain_name(const std::string& name)
{
    const bool kind = name.ends_with(".c") || name.ends_with(".h") || name.ends_with(".wav");
    if (name.size() < 3 || name.size() > longest_file_name || !kind) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':' || c == '~') return false;
    }
    return !is_device_name(name);
}

// One line of the list after its heading: "<size> <16 hex digits> <name>".
bool parse_entry(const std::string& line, listed_file& file)
{
    const size_t digits = line.find(' ');
    const size_t name_at = digits + 18;
    if (digits == 0 || digits > 20 || line.size() <= name_at || line[name_at - 1] != ' ') return false;
    file = {line.substr(name_at), 0, 0};
    for (size_t i = 0; i < digits; ++i) {
        const unsigned digit = static_cast<unsigned char>(line[i]) - '0';
        if (digit > 9 || file.size > (UINT64_MAX - digit) / 10) return false;
        file.size = file.size * 10 + digit;
    }
    for (size_t i = digits + 1; i < name_at - 1; ++i) {
        const char c = line[i];
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (value < 0) return false;
        file.digest = file.digest << 4 | static_cast<uint64_t>(value);
    }
    return plain_name(file.name);
}

// The arrays' line, "# arrays <bytes> near|far", into arrays; false where line is none.
bool parse_arrays(const std::string& line, listed_arrays& arrays)
{
    unsigned long long bytes = 0;
    char form[5] = {};
    int end = 0;
    if (std::sscanf(line.c_str(), "# arrays %llu %4s%n", &bytes, form, &end) != 2 ||
        static_cast<size_t>(end) != line.size())
        return false;
    const std::string kind = form;
    if (kind != "near" && kind != "far") return false;
    arrays = {true, bytes, kind == "far"};
    return true;
}

// Reads the list at list.path into listed, or sets list.unread to why it cannot be
// (a list that is not there is an empty one).
void read_list(folder_list& list, std::vector<listed_file>& listed)
{
    const char* const path = list.path.c_str();
    if (!host_name_taken(path)) return;
    // A link, a folder or a pipe is never read: it could name any file, or never end.
    if (!plain_file(path)) {
        list.unread = list_trouble::not_file;
        return;
    }
    errno = 0;
    FILE* const in = host_open(path, "rb");
    if (in == nullptr) {
        list.unread = list_trouble::unreadable;
        list.error = errno;
        return;
    }
    std::string line;
    unsigned number = 1;
    bool good = true;
    for (int c; good && (c = std::fgetc(in)) != EOF;) {
        if (c != '\n') {
            good = line.size() < longest_list_line;
            line += static_cast<char>(c);
            continue;
        }
        // Written in text mode, which ends lines with CR LF on Windows.
        if (line.ends_with('\r')) line.pop_back();
        listed_file file;
        const bool arrays = number == 2 && parse_arrays(line, list.arrays_then);
        good = arrays || (number == 1 ? line == folder_list_heading : parse_entry(line, file));
        if (good && number > 1 && !arrays) listed.push_back(file);
        if (good) ++number;
        line.clear();
    }
    const int error = errno;
    if (std::ferror(in)) {
        list.unread = list_trouble::unreadable;
        list.error = error;
    } else if (!good || !line.empty() || number == 1) {
        // A line too long, not as written, cut short, or no heading.
        list.unread = list_trouble::not_written;
        list.line = number;
    }
    std::fclose(in);
    if (list.unread != list_trouble::none) {
        listed.clear();
        list.arrays_then = {};
    }
}

// Reads the file at path, up to one byte more than most, into file's size and
// digest. False, with errno set, where it cannot be read.
bool digest_of(const std::string& path, uint64_t most, listed_file& file)
{
    errno = 0;
    FILE* const in = host_open(path.c_str(), "rb");
    if (in == nullptr) return false;
    static char buffer[1 << 16];
    file.size = 0;
    file.digest = fnv_offset;
    for (size_t got; file.size <= most && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
        file.size += got;
        for (size_t i = 0; i < got; ++i) file.digest = (file.digest ^ static_cast<unsigned char>(buffer[i])) * fnv_prime;
    }
    const int error = errno;
    const bool read = !std::ferror(in);
    std::fclose(in);
    errno = error;
    return read;
}

// Whether the plain file at path holds the bytes listed for it.
bool as_listed(const std::string& path, const listed_file& listed)
{
    listed_file now;
    return plain_file(path.c_str()) && digest_of(path, listed.size, now) && now.size == listed.size &&
           now.digest == listed.digest;
}

// The name of path in folder where it is a file of the folder itself, else empty.
std::string name_in(const std::string& folder, const std::string& path)
{
    if (path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 || path[folder.size()] != '/')
        return {};
    std::string name = path.substr(folder.size() + 1);
    return name.find_first_of("/\\") == std::string::npos ? name : std::string();
}

bool by_name(const listed_file& a, const listed_file& b) { return a.name < b.name; }

// Prints why the list that was there removes nothing.
void say_unread(const folder_list& list)
{
    const char* const path = list.path.c_str();
    switch (list.unread) {
    case list_trouble::none: break;
    case list_trouble::not_file: say(sounds_list_not_file, path); break;
    case list_trouble::not_written: say(sounds_list_not_written, list.line, path); break;
    case list_trouble::unreadable: say(sounds_list_unreadable, path, system_reason(list.error)); break;
    }
}

}  // namespace

namespace {

// Reads list.path into list.stale, the listed files that outputs leaves out. 1 where
// one the run would remove is one of inputs.
int read_stale(folder_list& list, const std::vector<std::string>& outputs, const std::vector<const char*>& inputs)
{
    const std::string& folder = list.folder;
    list.stale.clear();
    list.unread = list_trouble::none;
    list.arrays_then = {};
    std::vector<listed_file> listed;
    read_list(list, listed);
    std::sort(listed.begin(), listed.end(), by_name);
    listed.erase(std::unique(listed.begin(), listed.end(), [](auto& a, auto& b) { return a.name == b.name; }),
                 listed.end());
    std::vector<std::string> written;
    for (const std::string& output : outputs) written.push_back(name_in(folder, output));
    std::sort(written.begin(), written.end());
    std::vector<std::string> removed;
    for (const listed_file& file : listed) {
        if (std::binary_search(written.begin(), written.end(), file.name)) continue;
        list.stale.push_back(file);
        const std::string path = folder + "/" + file.name;
        if (as_listed(path, file)) removed.push_back(path);
    }
    return removals_check(removed, inputs);
}

}  // namespace

int folder_list_read(const std::string& folder, const std::string& name, std::vector<std::string>& outputs,
                     const std::vector<const char*>& inputs, folder_list& list)
{
    list.folder = folder;
    list.path = folder + "/" + name;
    const int status = read_stale(list, outputs, inputs);
    outputs.push_back(list.path);
    return status;
}

std::string preview_list_name(const std::string& table) { return "romtone-sounds-" + table + ".list"; }

int folder_list_lock(folder_list& list, const std::vector<std::string>& outputs, const std::vector<const char*>& inputs)
{
    errno = 0;
    if (!folder_lock(list.folder.c_str())) {
        const std::string lock = list.folder + "/" + folder_lock_name;
        return say_failure(sounds_cannot_lock, lock.c_str(), system_reason(errno));
    }
    // Another run may have written the folder since the list was first read.
    return read_stale(list, outputs, inputs);
}

int folder_list_write(const folder_list& list, const std::vector<std::string>& outputs)
{
    say_unread(list);
    std::vector<file_identity> written;
    for (const std::string& output : outputs) written.push_back(identify(output.c_str()));
    int status = 0;
    std::vector<listed_file> entries;  // the new list
    for (const listed_file& file : list.stale) {
        const std::string path = list.folder + "/" + file.name;
        const char* const name = path.c_str();
        if (!host_name_taken(name)) continue;
        // Another name of a file just written (in another case, on a system that
        // ignores case) is that file.
        const file_identity identity = identify(name);
        if (std::any_of(written.begin(), written.end(), [&](auto& w) { return same_file(identity, w); })) continue;
        listed_file now;
        if (!plain_file(name)) {
            say(sounds_kept_not_file, name);
        } else if (!digest_of(path, file.size, now)) {
            status = say_failure(sounds_cannot_remove, name, system_reason(errno));
            entries.push_back(file);
        } else if (now.size != file.size || now.digest != file.digest) {
            say(sounds_kept_changed, name);
        } else if (errno = 0; !remove_name(name)) {
            status = say_failure(sounds_cannot_remove, name, system_reason(errno));
            entries.push_back(file);
        } else {
            say(sounds_removed, name);
        }
    }
    for (const std::string& output : outputs) {
        listed_file file = {name_in(list.folder, output), 0, 0};
        // A file that cannot be named in the list whole, or read back, is never removed.
        if (plain_name(file.name) && plain_file(output.c_str()) && digest_of(output, UINT64_MAX - 1, file))
            entries.push_back(file);
    }
    FILE* const out = open_written(list.path);
    if (out == nullptr) return 1;
    std::fprintf(out, "%s\n", folder_list_heading);
    if (list.arrays_now.known)
        std::fprintf(out, "# arrays %llu %s\n", static_cast<unsigned long long>(list.arrays_now.bytes),
                     list.arrays_now.far ? "far" : "near");
    for (const listed_file& file : entries)
        std::fprintf(out, "%llu %016llx %s\n", static_cast<unsigned long long>(file.size),
                     static_cast<unsigned long long>(file.digest), file.name.c_str());
    return close_written(out, list.path, true) ? status : 1;
}
