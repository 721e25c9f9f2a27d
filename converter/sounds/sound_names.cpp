#include "sound_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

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

bool identifier_byte(unsigned char c) { return std::isalnum(c) != 0 || c == '_'; }

std::string xxd_name(const char* name, size_t length)
{
    std::string id;
    if (length > 0 && std::isdigit(static_cast<unsigned char>(name[0])) != 0) id = "__";
    for (size_t i = 0; i < length; ++i) id += identifier_byte(static_cast<unsigned char>(name[i])) ? name[i] : '_';
    return id;
}

bool is_identifier(const std::string& id)
{
    if (id.empty() || std::isdigit(static_cast<unsigned char>(id[0])) != 0) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return identifier_byte(static_cast<unsigned char>(c)); });
}

bool is_keyword(const std::string& id)
{
    return std::any_of(std::begin(keywords), std::end(keywords), [&](const char* k) { return id == k; });
}

bool is_reserved(const std::string& id)
{
    return id.size() >= 2 && id[0] == '_' && (id[1] == '_' || std::isupper(static_cast<unsigned char>(id[1])) != 0);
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
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool check_one(const sound_entry& sound, const name_rules& rules)
{
    const char* id = sound.id.c_str();
    if (!is_identifier(sound.id)) return std::printf(sounds_not_identifier, id, sound.path), false;
    if (rules.as_text) return true;
    if (is_keyword(sound.id)) return std::printf(sounds_keyword, id, sound.path), false;
    if (sound.given && is_reserved(sound.id)) return std::printf(sounds_reserved, id, sound.path), false;
    return true;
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

bool sound_names_check(const std::vector<sound_entry>& sounds, const name_rules& rules)
{
    if (rules.header != nullptr && (!is_identifier(rules.table) || is_keyword(rules.table)))
        return std::printf(sounds_table_name, rules.header, rules.table), false;
    for (const sound_entry& sound : sounds)
        if (!check_one(sound, rules)) return false;
    // The names in the program, and the names of the C files (one on a system that
    // ignores case). The table's come first, so that a sound is blamed for a clash.
    std::vector<owned_name> names;
    std::vector<owned_name> files;
    if (rules.header != nullptr) {
        names.push_back({rules.table, -1});
        names.push_back({std::string(rules.table) + "_count", -1});
        files.push_back({folded(rules.table), -1});
    }
    for (size_t i = 0; i < sounds.size(); ++i) {
        const int owner = static_cast<int>(i);
        const std::string& id = sounds[i].id;
        names.push_back({id, owner});
        files.push_back({folded(id), owner});
        if (!rules.as_text) {
            names.push_back({id + "_len", owner});
            names.push_back({id + "_rate", owner});
        }
    }
    const owned_name* earlier;
    const owned_name* later;
    if (first_clash(names, earlier, later)) {
        if (earlier->owner < 0) return std::printf(sounds_table_clash, sounds[later->owner].path, later->name.c_str(), rules.header), false;
        std::printf(sounds_clash, sounds[earlier->owner].path, sounds[later->owner].path, later->name.c_str());
        return false;
    }
    if (first_clash(files, earlier, later)) {
        // Found among the folded names; the message gives them as written.
        const auto written = [&](const owned_name* n) {
            return n->owner < 0 ? rules.table : sounds[n->owner].id.c_str();
        };
        if (earlier->owner < 0) return std::printf(sounds_table_clash, sounds[later->owner].path, written(later), rules.header), false;
        std::printf(sounds_case_clash, sounds[earlier->owner].path, sounds[later->owner].path, written(earlier), written(later));
        return false;
    }
    return true;
}
