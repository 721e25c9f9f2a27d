// A sound's values as a file to listen to before flashing: 8-bit mono PCM WAV at the
// sound's rate, holding exactly the values its array holds. It is written on a stream
// of the caller's, the output file's, which takes the preview's name only when whole.
#pragma once

#include <cstdint>
#include <cstdio>

// Starts the preview of count values on out. False, writing nothing, where count
// passes what a wave file's sizes hold.
bool preview_begin(FILE* out, uint64_t count, uint32_t rate);
// Appends count values after those appended already.
void preview_values(const uint8_t* values, size_t count);
// Ends the preview; out stays open. False where some byte did not reach it.
bool preview_end();
