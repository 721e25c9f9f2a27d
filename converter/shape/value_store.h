// A shaped sound's values (8-bit) or samples (16-bit), kept in a scratch file rather
// than in memory, so that a run takes the same memory whatever the sound's length:
// appended once, then read back from the first as often as needed.
//
//     value_store store;
//     if (!store_open(store, 1)) { /* no scratch file */ }
//     store_append(store, values, count);
//     if (!store_finish(store)) { /* a write failed: the disk is full */ }
//     while ((got = store_read(store, block, block_count)) > 0) { ... }
//     store_close(store);
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

struct value_store {
    FILE* file = nullptr;  // scratch, removed when closed
    size_t width = 0;      // the bytes of one value: 1 or 2
    uint64_t count = 0;    // appended
    bool failed = false;   // a write or a read failed
};

// Starts an empty store of values width bytes wide (any held before are dropped).
// False where no scratch file can be made.
bool store_open(value_store& store, size_t width);
// Appends count values, in the host's byte order.
void store_append(value_store& store, const void* values, size_t count);
// Ends the appending and goes back to the first value. False where any write failed.
bool store_finish(value_store& store);
// Reads up to count values from where the last read ended; 0 at the end. A read
// error sets failed.
size_t store_read(value_store& store, void* values, size_t count);
// Back to the first value; false where the file cannot seek.
bool store_rewind(value_store& store);
void store_close(value_store& store);
// Every value's bytes, from the first: for a check of a short sound, which fits in memory.
std::vector<uint8_t> store_bytes(value_store& store);
