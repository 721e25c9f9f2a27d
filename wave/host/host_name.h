// How a file name that a caller gives reaches the system, shared by the wave library
// and the commands' own file calls so that both name files alike: on Windows the one
// conversion of the UTF-8 names into the UTF-16 of the wide API. Not installed.
#pragma once

#include <cstddef>

namespace romtone {

// Room for the longest path the wide API takes, in UTF-16 units, its null included.
inline constexpr size_t wide_path_room = 32768;

#ifdef _WIN32
// Puts the UTF-8 text, its null included, into wide[0..room) as UTF-16. Returns false,
// wide then unusable, where the text is not valid UTF-8 or does not fit.
bool widen(const char* text, wchar_t* wide, size_t room);
template <size_t room>
bool widen(const char* text, wchar_t (&wide)[room])
{
    return widen(text, wide, room);
}
#endif

}  // namespace romtone
