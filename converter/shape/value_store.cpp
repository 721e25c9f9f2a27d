// The store's file: stdio's buffer gathers the small appends into large writes.
#include "value_store.h"

#include "shape_system.h"

// Any store held before is closed first; since that also resets width, count and failed, the new
// width has to be set after it.
bool store_open(value_store& store, size_t width)
{
    store_close(store);
    store.file = scratch_stream();
    store.width = width;
    return store.file != nullptr;
}

void store_append(value_store& store, const void* values, size_t count)
{
    if (store.file == nullptr || count == 0) return;
    // A short write only sets failed here, and count still grows by the full amount, so callers
    // may check once, in store_finish.
    if (std::fwrite(values, store.width, count, store.file) != count) store.failed = true;
    store.count += count;
}

bool store_finish(value_store& store)
{
    // Small appends may still sit in stdio's buffer, so a full disk can first show at this flush,
    // which has to come before the verdict.
    if (store.file == nullptr || std::fflush(store.file) != 0 || std::ferror(store.file)) store.failed = true;
    return store_rewind(store) && !store.failed;
}

size_t store_read(value_store& store, void* values, size_t count)
{
    if (store.file == nullptr) return 0;
    const size_t got = std::fread(values, store.width, count, store.file);
    // Fewer values than asked for is also how the end looks; ferror tells the two apart.
    if (got < count && std::ferror(store.file)) store.failed = true;
    return got;
}

bool store_rewind(value_store& store)
{
    return store.file != nullptr && stream_seek(store.file, 0, SEEK_SET);
}

void store_close(value_store& store)
{
    if (store.file != nullptr) std::fclose(store.file);
    store = {};
}

std::vector<uint8_t> store_bytes(value_store& store)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(store.count) * store.width);
    // All or nothing: a short read gives an empty vector, not the part that was read.
    if (!store_rewind(store) || store_read(store, bytes.data(), static_cast<size_t>(store.count)) != store.count)
        bytes.clear();
    store_rewind(store);
    return bytes;
}
