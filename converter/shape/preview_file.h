// A sound's values as a file to listen to before flashing: 8-bit mono PCM WAV at the
// sound's rate, holding exactly the values its array holds.
#pragma once

#include <cstdint>
#include <vector>

// Writes path (UTF-8 on Windows, as the wave library takes names). False where the file
// cannot be made or some byte did not reach it, or the values pass a wave file's sizes.
bool write_preview(const char* path, const std::vector<uint8_t>& values, uint32_t rate);
