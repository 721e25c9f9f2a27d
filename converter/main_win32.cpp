// The entry point of each command on Windows (ROMTONE_MAIN, declared in
// ROMTONE_MAIN_HEADER). The arguments come from the wide command line and go to it
// as UTF-8, which the wave library and the output file open through the wide API
// again, so that any file name can be given. A name that is not
// valid UTF-16 comes through with U+FFFD in place of what cannot be shown, and so
// names no file.
#include ROMTONE_MAIN_HEADER

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> arguments(static_cast<size_t>(argc));
    std::vector<char*> pointers;
    for (int i = 0; i < argc; ++i) {
        // The length counts the terminating null character.
        const int length = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string& argument = arguments[static_cast<size_t>(i)];
        argument.resize(length > 1 ? static_cast<size_t>(length - 1) : 0);
        if (length > 1) WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, argument.data(), length, nullptr, nullptr);
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    return ROMTONE_MAIN(argc, pointers.data());
}
