#include "ima_adpcm.h"

#include <algorithm>
#include <iterator>

namespace {

// The decoder's last step index, as an int for std::min and std::clamp.
constexpr int ima_max_step_index = romtone_ima_last_index;
// IMA's step sizes, as the boards' decoder has them, for the encoder's tables.
constexpr int16_t step_sizes[ima_max_step_index + 1] = {ROMTONE_IMA_STEP_SIZES};
constexpr int index_steps[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// The reference's difference for a nibble's magnitude bits at a step: shifted steps
// added, so it truncates each term where a product would round once.
constexpr int32_t step_difference(int32_t step, unsigned magnitude)
{
    int32_t difference = step >> 3;
    if (magnitude & 4) difference += step;
    if (magnitude & 2) difference += step >> 1;
    if (magnitude & 1) difference += step >> 2;
    return difference;
}

struct difference_table {
    int32_t at[ima_max_step_index + 1][8];
};
constexpr difference_table make_differences()
{
    difference_table table{};
    for (int index = 0; index <= ima_max_step_index; ++index)
        for (unsigned magnitude = 0; magnitude < 8; ++magnitude)
            table.at[index][magnitude] = step_difference(step_sizes[index], magnitude);
    return table;
}
constexpr difference_table differences = make_differences();

size_t block_bytes(size_t samples) { return ROMTONE_IMA_HEADER_BYTES + 4 * ((samples - 1 + 7) / 8); }

constexpr int64_t no_path = INT64_MAX;
// Before this sample of a block every step index is searched, from where a block
// starts at each; after it only those near the cheapest path's, from 6 below it
// (the step index falls by 1 a sample) to 16 above (where a loud attack is met).
constexpr size_t first_samples = 8;
constexpr int below = 6;
constexpr int above = 16;

// Two others whose predictors fall in one bucket of a step index are near copies:
// only the cheaper goes on. A bucket spans a 64th to a 128th of the step.
struct bucket_table {
    uint8_t shift[ima_max_step_index + 1];
};
constexpr bucket_table make_buckets()
{
    bucket_table table{};
    for (int index = 0; index <= ima_max_step_index; ++index) {
        int bits = 0;
        while (step_sizes[index] >> (bits + 1)) ++bits;
        table.shift[index] = static_cast<uint8_t>(bits > 6 ? bits - 6 : 0);
    }
    return table;
}
constexpr bucket_table buckets = make_buckets();

// The n-th smallest (from 0) of values[0..count), which it reorders. Its partitions
// take no branch on the values, since which side a cost falls on is unpredictable.
int64_t nth_smallest(int64_t* values, int count, int n)
{
    while (count > 8) {
        const int64_t a = values[0], b = values[count / 2], c = values[count - 1];
        const int64_t pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        // Moves the values from `from` on that meet the test to the front of them.
        const auto gather = [&](int from, auto test) {
            int end = from;
            for (int i = from; i < count; ++i) {
                const int64_t value = values[i];
                values[i] = values[end];
                values[end] = value;
                end += test(value);
            }
            return end;
        };
        const int less = gather(0, [&](int64_t value) { return value < pivot; });
        if (n < less) {
            count = less;
            continue;
        }
        const int same = gather(less, [&](int64_t value) { return value == pivot; });
        if (n < same) return pivot;
        values += same;
        n -= same;
        count -= same;
    }
    std::sort(values, values + count);
    return values[n];
}

constexpr int16_t no_index = -1;

// Finds the next sample's paths from each path kept, by the nibbles that can matter:
// those of the error's sign, never worse than the others, and of the magnitudes that
// lower the step index, which differ only in the predictor they lead to, the two
// nearest; each higher magnitude leads to a step index of its own. Notes the
// cheapest found for each step index.
int find_paths(ima_search& s, int32_t target)
{
    std::fill(std::begin(s.best_of), std::end(s.best_of), no_index);
    std::fill(std::begin(s.best_cost), std::end(s.best_cost), no_path);
    int found = 0;
    // Without branches on the costs, which are unpredictable.
    const auto add = [&](int64_t cost, int32_t predictor, int step_index, int parent, unsigned nibble) {
        s.found[found] = {cost, predictor, static_cast<uint8_t>(step_index), static_cast<uint8_t>(parent),
                          static_cast<uint8_t>(nibble)};
        s.costs[found] = cost;
        const bool cheaper = cost < s.best_cost[step_index];
        s.best_cost[step_index] = cheaper ? cost : s.best_cost[step_index];
        s.best_of[step_index] = cheaper ? static_cast<int16_t>(found) : s.best_of[step_index];
        ++found;
    };
    for (int k = 0; k < s.kept_count; ++k) {
        const ima_search::path from = s.kept[k];
        const int32_t* step = differences.at[from.step_index];
        const bool down = target < from.predictor;
        int32_t predictor[8];
        int64_t cost[8];
        for (int magnitude = 0; magnitude < 8; ++magnitude)
            predictor[magnitude] = down ? from.predictor - step[magnitude] : from.predictor + step[magnitude];
        // The largest step decides whether any predictor passes the 16-bit range.
        if (predictor[7] < -32768 || predictor[7] > 32767)
            for (int32_t& value : predictor) value = std::clamp(value, int32_t{-32768}, int32_t{32767});
        for (int magnitude = 0; magnitude < 8; ++magnitude) {
            const int64_t error = target - predictor[magnitude];
            cost[magnitude] = from.cost + error * error;
        }
        int nearest = 0, second = 1;
        if (cost[1] < cost[0]) std::swap(nearest, second);
        for (int magnitude = 2; magnitude < 4; ++magnitude) {
            if (cost[magnitude] < cost[nearest]) {
                second = nearest;
                nearest = magnitude;
            } else if (cost[magnitude] < cost[second]) {
                second = magnitude;
            }
        }
        const unsigned sign = down ? 8 : 0;
        const int lower = std::max(from.step_index - 1, 0);
        add(cost[nearest], predictor[nearest], lower, k, sign | nearest);
        add(cost[second], predictor[second], lower, k, sign | second);
        for (int magnitude = 4; magnitude < 8; ++magnitude)
            add(cost[magnitude], predictor[magnitude],
                std::min(from.step_index + index_steps[magnitude], ima_max_step_index), k, sign | magnitude);
    }
    return found;
}

// Takes the cheapest of each step index out of the found paths, and the cheapest
// others of the rest. Returns the step index of the cheapest path of all.
int choose_paths(ima_search& s, int found)
{
    int cheapest = 0;
    for (int index = 0; index < ima_search::indexes; ++index) {
        const int16_t best = s.best_of[index];
        if (best == no_index) continue;
        s.best[index] = s.found[best];
        s.found[best].cost = s.costs[best] = no_path;
        if (s.best_of[cheapest] == no_index || s.best[index].cost < s.best[cheapest].cost) cheapest = index;
    }
    const int64_t limit =
        found > ima_search::others ? std::min(nth_smallest(s.costs, found, ima_search::others - 1), no_path - 1)
                                   : no_path - 1;
    // Past the others, a spare place takes the rest of those at the limit's cost.
    int others = 0;
    for (int k = 0; k < found; ++k) {
        s.other[others] = s.found[k];
        others = std::min(others + (s.found[k].cost <= limit), ima_search::others);
    }
    s.other_count = others;
    return cheapest;
}

// Keeps the paths the search goes on from: the cheapest of all first, then of the
// others in each bucket of a step index the cheapest, and the cheapest of each step
// index in reach.
void keep_paths(ima_search& s, int cheapest, bool near_only)
{
    int count = 0;
    s.kept[count++] = s.best[cheapest];
    if (++s.stamp == 0) {
        std::fill(std::begin(s.seen_stamp), std::end(s.seen_stamp), 0u);
        s.stamp = 1;
    }
    for (int k = 0; k < s.other_count; ++k) {
        const ima_search::path& path = s.other[k];
        if (s.best_of[path.step_index] != no_index && s.best[path.step_index].predictor == path.predictor) continue;
        const int32_t key = (path.predictor >> buckets.shift[path.step_index]) * ima_search::indexes + path.step_index;
        unsigned at = (static_cast<uint32_t>(key) * 2654435761u) >> (32 - ima_search::seen_bits);
        while (s.seen_stamp[at] == s.stamp && s.seen_key[at] != key) at = (at + 1) % ima_search::seen_size;
        if (s.seen_stamp[at] != s.stamp) {
            s.seen_stamp[at] = s.stamp;
            s.seen_key[at] = key;
            s.seen_slot[at] = static_cast<uint8_t>(count);
            s.kept[count++] = path;
        } else if (path.cost < s.kept[s.seen_slot[at]].cost) {
            s.kept[s.seen_slot[at]] = path;
        }
    }
    const int low = near_only ? std::max(cheapest - below, 0) : 0;
    const int high = near_only ? std::min(cheapest + above, ima_max_step_index) : ima_max_step_index;
    for (int index = low; index <= high; ++index)
        if (index != cheapest && s.best_of[index] != no_index) s.kept[count++] = s.best[index];
    s.kept_count = count;
}

// Writes one block of count samples: its header, with the step index that starts the
// cheapest path, and that path's nibbles. A path starts at every step index; a block
// starts afresh from its header, so it is searched alone.
void encode_block(const int16_t* samples, size_t count, uint8_t* out, ima_search& s)
{
    const int32_t first = samples[0];
    out[0] = static_cast<uint8_t>(first & 0xff);
    out[1] = static_cast<uint8_t>((first >> 8) & 0xff);
    out[2] = 0;
    out[3] = 0;
    std::fill(out + ROMTONE_IMA_HEADER_BYTES, out + block_bytes(count), uint8_t{0});
    if (count == 1) return;

    s.kept_count = ima_search::indexes;
    for (int index = 0; index < ima_search::indexes; ++index)
        s.kept[index] = {0, first, static_cast<uint8_t>(index), 0, 0};
    for (size_t i = 1; i < count; ++i) {
        keep_paths(s, choose_paths(s, find_paths(s, samples[i])), i >= first_samples);
        for (int k = 0; k < s.kept_count; ++k) {
            s.parent[i][k] = s.kept[k].parent;
            s.nibble[i][k] = s.kept[k].nibble;
        }
    }

    // The cheapest path is kept first.
    int k = 0;
    for (size_t i = count - 1; i >= 1; --i) {
        const unsigned nibble = s.nibble[i][k];
        out[ROMTONE_IMA_HEADER_BYTES + (i - 1) / 2] |= static_cast<uint8_t>(i % 2 ? nibble : nibble << 4);
        k = s.parent[i][k];
    }
    // The paths at the block's start are its step indexes in order.
    out[2] = static_cast<uint8_t>(k);
}

}  // namespace

size_t ima_encoded_size(size_t count)
{
    const size_t rest = count % ROMTONE_IMA_BLOCK_SAMPLES;
    return count / ROMTONE_IMA_BLOCK_SAMPLES * ROMTONE_IMA_BLOCK_BYTES + (rest ? block_bytes(rest) : 0);
}

void ima_encode(const int16_t* samples, size_t count, uint8_t* out, ima_search& search)
{
    // The caller's search comes with any contents.
    search.stamp = 0;
    std::fill(std::begin(search.seen_stamp), std::end(search.seen_stamp), 0u);
    for (size_t done = 0; done < count; done += ROMTONE_IMA_BLOCK_SAMPLES) {
        const size_t block = std::min<size_t>(count - done, ROMTONE_IMA_BLOCK_SAMPLES);
        encode_block(samples + done, block, out, search);
        out += block_bytes(block);
    }
}

void ima_decode(const uint8_t* bytes, size_t count, int16_t* out)
{
    for (size_t done = 0; done < count; done += ROMTONE_IMA_BLOCK_SAMPLES) {
        const size_t block = std::min<size_t>(count - done, ROMTONE_IMA_BLOCK_SAMPLES);
        romtone_ima decoder;
        romtone_ima_begin(&decoder, bytes[0], bytes[1], bytes[2]);
        out[done] = romtone_ima_sample(&decoder);
        for (size_t i = 1; i < block; ++i) {
            const uint8_t pair = bytes[ROMTONE_IMA_HEADER_BYTES + (i - 1) / 2];
            romtone_ima_next(&decoder, static_cast<uint8_t>(i % 2 ? pair & 15 : pair >> 4));
            out[done + i] = romtone_ima_sample(&decoder);
        }
        bytes += block_bytes(block);
    }
}

uint8_t ima_pin_value(int16_t sample) { return romtone_ima_value(static_cast<uint16_t>(sample + 32768)); }
