#include "sound_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "c_library_names.h"
#include "sound_library_names.h"
#include "sound_messages.h"

namespace {

// The keywords of C (to C23) and C++ (to C++20), which no name may be.
const char* const keywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "atomic_cancel", "atomic_commit", "atomic_noexcept", "auto",
    "bitand", "bitor", "bool", "break", "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl",
    "concept", "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return",
    "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected",
    "public", "reflexpr", "register", "reinterpret_cast", "requires", "restrict", "return", "short", "signed",
    "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "synchronized", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "typeof", "typeof_unqual", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "_Alignas",
    "_Alignof", "_Atomic", "_BitInt", "_Bool", "_Complex", "_Decimal128", "_Decimal32", "_Decimal64", "_Generic",
    "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local"};

bool is_separator(char c) { return c == '/' || c == '\\'; }

const char* own_name(const char* path)
{
    const char* name = path;
    for (const char* c = path; *c != '\0'; ++c)
        if (is_separator(*c)) name = c + 1;
    return name;
}

// ASCII alone, whatever the locale: a name is the same name on every machine, and
// the same that CMake's functions make.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
char lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
bool identifier_byte(char c) { return is_digit(c) || is_upper(c) || (c >= 'a' && c <= 'z') || c == '_'; }

std::string xxd_name(const char* name, size_t length)
{
    std::string id;
    if (length > 0 && is_digit(name[0])) id = "__";
    for (size_t i = 0; i < length; ++i) id += identifier_byte(name[i]) ? name[i] : '_';
    return id;
}

bool is_identifier(const std::string& id)
{
    return !id.empty() && !is_digit(id[0]) && std::all_of(id.begin(), id.end(), identifier_byte);
}

bool is_keyword(const std::string& id)
{
    return std::any_of(std::begin(keywords), std::end(keywords), [&](const char* k) { return id == k; });
}

bool is_reserved(const std::string& id) { return id.size() >= 2 && id[0] == '_' && (id[1] == '_' || is_upper(id[1])); }

// The functions a program defines itself: C's main, and an Arduino sketch's setup and loop.
bool is_entry(const std::string& id) { return id == "main" || id == "setup" || id == "loop"; }

// name_too_long with longest_id in it.
const char* name_too_long_words()
{
    static char words[sizeof name_too_long + 10];
    std::snprintf(words, sizeof words, name_too_long, longest_id);
    return words;
}

// Why id cannot name a sound (given: by ID=), or nullptr. Texts' names name files alone.
const char* id_refusal(const std::string& id, bool given, bool as_text)
{
    if (!is_identifier(id)) return name_not_identifier;
    if (id.size() > longest_id) return name_too_long_words();
    if (is_device_name(id)) return name_device;
    if (as_text) return nullptr;
    if (is_keyword(id)) return name_keyword;
    if (given && is_reserved(id)) return name_reserved;
    if (is_c_library_name(id)) return name_library;
    if (is_entry(id)) return name_entry;
    // Every macro of a header romtone writes starts so: the guards, the record's, the codecs'.
    if (id.starts_with("ROMTONE_")) return name_romtone;
    return nullptr;
}

// A name some sound gives, and which sound (-1: the table).
struct owned_name {
    std::string name;
    int owner;
};

// The first pair of equal names, in the order the later of the two was given.
// Returns false when all differ.
bool first_clash(std::vector<owned_name>& names, const owned_name*& earlier, const owned_name*& later)
{
    std::stable_sort(names.begin(), names.end(), [](const owned_name& a, const owned_name& b) { return a.name < b.name; });
    earlier = later = nullptr;
    for (size_t i = 1; i < names.size(); ++i) {
        if (names[i].name != names[i - 1].name) continue;
        if (later == nullptr || names[i].owner < later->owner) {
            earlier = &names[i - 1];
            later = &names[i];
        }
    }
    return later != nullptr;
}

std::string folded(std::string name)
{
    for (char& c : name) c = lower(c);
    return name;
}

}  // namespace

sound_entry sound_from_argument(const char* argument)
{
    const char* equals = std::strchr(argument, '=');
    bool named = equals != nullptr;
    for (const char* c = argument; named && c < equals; ++c) named = !is_separator(*c);
    if (!named) return {argument, default_sound_id(argument), false};
    return {equals + 1, std::string(argument, equals), true};
}

std::string default_sound_id(const char* path)
{
    const char* name = own_name(path);
    return xxd_name(name, std::strlen(name));
}

std::string table_id(const char* header)
{
    const char* name = own_name(header);
    size_t length = std::strlen(name);
    if (length > 2 && std::strcmp(name + length - 2, ".h") == 0) length -= 2;
    return xxd_name(name, length);
}

bool is_device_name(std::string_view name)
{
    // Up to the first ".": Windows opens the device for "aux.c" too.
    const std::string stem = folded(std::string(name.substr(0, name.find('.'))));
    if (stem == "aux" || stem == "con" || stem == "nul" || stem == "prn") return true;
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9';
}

int header_name_check(const char* header)
{
    if (std::strpbrk(header, "\"\\\n\r") != nullptr) return say_failure(sounds_bad_header, header);
    const std::string_view path = header;
    // "/x.h", "C:x.h" and "C:/x.h" would be written elsewhere, as would "../x.h".
    const bool drive = path.size() >= 2 && path[1] == ':' && is_upper(static_cast<char>(path[0] & ~0x20));
    if (path.starts_with('/') || drive) return say_failure(sounds_header_outside, header);
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part(path.substr(start, end - start));
        if (part == "..") return say_failure(sounds_header_outside, header);
        // "include//x.h": a folder with no name.
        if (part.empty() && end < path.size()) return say_failure(sounds_header_empty_folder, header);
        if (is_device_name(part)) return say_failure(sounds_header_device, header, part.c_str());
        if (part.size() > longest_file_name) return say_failure(sounds_header_long_name, header, longest_file_name);
        start = end + 1;
    }
    // No other file a run writes ends so, on any system: no header replaces one of them.
    if (!path.ends_with(".h")) return say_failure(sounds_header_not_h, header);
    return 0;
}

namespace {

// Prints why the table's name or a sound's cannot be used and returns 1; 0 when each may be.
int refused_names_check(const std::vector<sound_entry>& sounds, const name_rules& rules)
{
    if (const char* why = rules.header != nullptr ? id_refusal(rules.table, false, false) : nullptr)
        return say_failure(sounds_table_refused, rules.header, rules.table, why);
    for (const sound_entry& sound : sounds)
        if (const char* why = id_refusal(sound.id, sound.given, rules.as_text))
            return say_failure(sounds_name_refused, sound.id.c_str(), sound.path, why);
    return 0;
}

// A far sound's parts are counted only once it is read: prints why another sound
// named as one of them (part_suffix and digits after its id) cannot be, whatever its length, and
// returns 1; 0 where none is.
int part_names_check(const std::vector<sound_entry>& sounds, const name_rules& rules)
{
    const size_t part_length = std::strlen(part_suffix);
    for (size_t i = 0; rules.far && i < sounds.size(); ++i) {
        const std::string& id = sounds[i].id;
        const size_t at = id.rfind(part_suffix);
        const size_t digits = at + part_length;
        if (at == std::string::npos || digits == id.size() || id.find_first_not_of("0123456789", digits) != std::string::npos)
            continue;
        for (const sound_entry& other : sounds)
            if (other.id == id.substr(0, at)) return say_failure(sounds_clash, other.path, sounds[i].path, id.c_str());
    }
    return 0;
}

// The names in the program (files false), or the names of the C files, folded (one
// on a system that ignores case). The table's come first, so that a sound is blamed
// for a clash.
std::vector<owned_name> given_names(const std::vector<sound_entry>& sounds, const name_rules& rules, bool files)
{
    std::vector<owned_name> names;
    if (rules.header != nullptr) {
        names.push_back({files ? folded(rules.table) : rules.table, -1});
        if (!files) names.push_back({std::string(rules.table) + count_suffix, -1});
    }
    for (size_t i = 0; i < sounds.size(); ++i) {
        const int owner = static_cast<int>(i);
        const std::string& id = sounds[i].id;
        names.push_back({files ? folded(id) : id, owner});
        if (files || rules.as_text) continue;
        for (const char* suffix : sound_suffixes) names.push_back({id + suffix, owner});
        if (rules.far) names.push_back({id + parts_suffix, owner});
    }
    return names;
}

// Prints the first name that two sounds, or a sound and the table, would both give,
// in C or as files, and returns 1; 0 where all differ.
int clashes_check(const std::vector<sound_entry>& sounds, const name_rules& rules)
{
    std::vector<owned_name> names = given_names(sounds, rules, false);
    const owned_name* earlier;
    const owned_name* later;
    if (first_clash(names, earlier, later)) {
        if (earlier->owner < 0) return say_failure(sounds_table_clash, sounds[later->owner].path, later->name.c_str(), rules.header);
        return say_failure(sounds_clash, sounds[earlier->owner].path, sounds[later->owner].path, later->name.c_str());
    }
    std::vector<owned_name> files = given_names(sounds, rules, true);
    if (first_clash(files, earlier, later)) {
        // Found among the folded names; the message gives them as written.
        const auto written = [&](const owned_name* n) {
            return n->owner < 0 ? rules.table : sounds[n->owner].id.c_str();
        };
        if (earlier->owner < 0) return say_failure(sounds_table_clash, sounds[later->owner].path, written(later), rules.header);
        return say_failure(sounds_case_clash, sounds[earlier->owner].path, sounds[later->owner].path, written(earlier), written(later));
    }
    return 0;
}

}  // namespace

int sound_names_check(const std::vector<sound_entry>& sounds, const name_rules& rules)
{
    if (const int status = refused_names_check(sounds, rules)) return status;
    if (const int status = part_names_check(sounds, rules)) return status;
    return clashes_check(sounds, rules);
}
