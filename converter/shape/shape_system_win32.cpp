// The host on Windows: DLLs from the program's own folder, and 64-bit positions.
#include "shape_system.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <string>

namespace {

// The longest path the wide API takes.
constexpr DWORD path_room = 32768;

std::string narrowed(const std::wstring& wide)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), length, nullptr, nullptr);
    text.resize(static_cast<size_t>(length - 1));
    return text;
}

// The folder of the running .exe, with its last separator.
std::wstring program_folder_wide()
{
    std::wstring path(path_room, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), path_room);
    if (length == 0 || length >= path_room) return std::wstring();
    path.resize(length);
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

}  // namespace

void* library_load(const library_names& names, std::string& error)
{
    const std::wstring folder = program_folder_wide();
    const std::wstring dll(names.dll, names.dll + std::char_traits<char>::length(names.dll));
    // By its full path, and its own imports from its folder and System32 only.
    HMODULE library = nullptr;
    if (!folder.empty())
        library = LoadLibraryExW((folder + dll).c_str(), nullptr,
                                 LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr)
        error = std::string("cannot load ") + names.dll + " from " + narrowed(folder) + " (error " +
                std::to_string(GetLastError()) + "): it comes beside romtone-sounds.exe in romtone's Windows zip; put it back there";
    return reinterpret_cast<void*>(library);
}

std::string program_folder() { return narrowed(program_folder_wide()); }

library_function library_function_named(void* library, const char* name)
{
    return reinterpret_cast<library_function>(GetProcAddress(static_cast<HMODULE>(library), name));
}

const char* library_file(const library_names& names) { return names.dll; }

void stream_binary(FILE* stream) { _setmode(_fileno(stream), _O_BINARY); }

// The libsndfile built for Windows reads no MP3, and MSVCRT's heap has no such setting.
bool allocations_zeroed() { return true; }

int64_t stream_size(FILE* stream)
{
    struct _stat64 file;
    const int descriptor = _fileno(stream);
    if (descriptor < 0 || _fstat64(descriptor, &file) != 0 || (file.st_mode & _S_IFREG) == 0) return -1;
    return file.st_size;
}

bool stream_seek(FILE* stream, int64_t offset, int whence) { return _fseeki64(stream, offset, whence) == 0; }

int64_t stream_tell(FILE* stream) { return _ftelli64(stream); }

// tmpfile() makes its file in the root of the drive, which a user may not write to.
FILE* scratch_stream()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"rmt", 0, name) == 0) return nullptr;
    // T: kept in memory where it can be; D: deleted when closed.
    FILE* const stream = _wfopen(name, L"w+bTD");
    if (stream == nullptr) DeleteFileW(name);
    return stream;
}

int stderr_redirect(FILE* file)
{
    std::fflush(stderr);
    const int saved = _dup(_fileno(stderr));
    if (saved < 0 || _dup2(_fileno(file), _fileno(stderr)) == 0) return saved;
    _close(saved);
    return -1;
}

void stderr_restore(int saved)
{
    if (saved < 0) return;
    std::fflush(stderr);
    _dup2(saved, _fileno(stderr));
    _close(saved);
}
