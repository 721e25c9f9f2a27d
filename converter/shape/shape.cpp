// The shaping: blocks of frames from the reader, mixed, resampled, and cut or padded to
// the frames the count gives, into a sink: the quantiser, or first, for normalize, the
// search for the gain that puts the peak at full scale.
#include "shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "resampler.h"

namespace {

// Floats read at a time, all channels together, and resampled ones taken at a time.
constexpr size_t block_samples = 16384;
constexpr size_t resampled_block = 4096;
// Where a sample is larger than this, the file is broken (floats far past full scale):
// it is clipped like any value past full scale, and soxr's sums stay finite.
constexpr float largest_sample = 65536.0f;
// The normalizing gain stays this much (relative) below the one that would just clip,
// so that rounding in the product never takes the peak past full scale.
constexpr double normalize_margin = 1e-12;

// The levels of an output width: value v becomes floor(v * scale + 0.5), from bottom to top.
struct levels {
    double scale;
    double top;
    double bottom;
};
constexpr levels levels_8 = {128.0, 127.0, -128.0};
constexpr levels levels_16 = {32768.0, 32767.0, -32768.0};

// TPDF dither: two uniform values of [0, 1) a sample, their sum less 1, triangular on
// (-1, 1) steps, from splitmix64 started at the same seed for each sound.
constexpr uint64_t dither_seed = 0x726F6D746F6E6521;

double next_dither(uint64_t& state)
{
    state += 0x9E3779B97F4A7C15;
    uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    mixed ^= mixed >> 31;
    return (static_cast<double>(mixed >> 32) + static_cast<double>(mixed & 0xFFFFFFFF)) * 0x1p-32 - 1.0;
}

// The few functions of libm the shaping needs, here, since the commands load no library
// but the C library, and so that a gain gives the same values on every system.

// e to the power x, for |x| up to a few hundred: e^x = (e^(x/2^k))^(2^k), the inner
// power from its series.
double exponential(double x)
{
    if (!(x < 710)) return std::numeric_limits<double>::infinity();
    if (x < -746) return 0;
    int halvings = 0;
    while (x > 0.5 || x < -0.5) {
        x /= 2;
        ++halvings;
    }
    double term = 1;
    double sum = 1;
    for (int n = 1; n < 24; ++n) sum += term *= x / n;
    while (halvings-- > 0) sum *= sum;
    return sum;
}

// The natural logarithm of x > 0: x = m * 2^e with m in [1, 2), and ln m = 2 atanh(z),
// z = (m - 1) / (m + 1), from its series.
double logarithm(double x)
{
    constexpr double ln2 = 0.69314718055994530942;
    if (!(x > 0)) return -std::numeric_limits<double>::infinity();
    if (std::isinf(x)) return x;
    int exponent = 0;
    while (x >= 2) {
        x /= 2;
        ++exponent;
    }
    while (x < 1) {
        x *= 2;
        --exponent;
    }
    const double z = (x - 1) / (x + 1);
    double power = z;
    double sum = 0;
    for (int n = 1; n < 40; n += 2, power *= z * z) sum += power / n;
    return 2 * sum + exponent * ln2;
}

constexpr double ln10 = 2.30258509299404568402;

double gain_of(double decibels) { return exponential(decibels / 20 * ln10); }

double decibels_of(double gain) { return 20 * logarithm(gain) / ln10; }

// The mean of each frame's channels; a value that is no number is silence. peak
// becomes the largest size of any channel's value so far.
void mix(const float* frames, size_t count, size_t channels, float* mono, float& peak)
{
    for (size_t frame = 0; frame < count; ++frame) {
        double sum = 0;
        for (size_t channel = 0; channel < channels; ++channel) {
            const float value = frames[frame * channels + channel];
            if (std::isnan(value)) continue;
            const float kept = std::clamp(value, -largest_sample, largest_sample);
            peak = std::max(peak, kept < 0 ? -kept : kept);
            sum += kept;
        }
        mono[frame] = static_cast<float>(sum / static_cast<double>(channels));
    }
}

// Runs the resampler on count samples of in (in null: the end, which drains it), and
// gives what comes out to give.
template <class Give>
bool resample(resampler* rate, const float* in, size_t count, std::vector<float>& out, Give& give, std::string& error)
{
    for (size_t offset = 0;;) {
        size_t taken;
        size_t made;
        if (!resampler_run(rate, in != nullptr ? in + offset : nullptr, count - offset, taken, out.data(), out.size(),
                           made, error))
            return false;
        offset += taken;
        give(out.data(), made);
        if (in == nullptr ? made < out.size() : offset >= count) return true;
        if (taken == 0 && made == 0) {
            error = "the resampler took nothing and gave nothing";
            return false;
        }
    }
}

// Gives sink exactly out_frames samples: the first in_frames frames of the sound from
// its start, mixed, resampled to to_rate where that is not its own rate, then cut, or
// padded with silence. peak becomes the largest size of a value read.
template <class Sink>
bool run_pipeline(sound_input* sound, uint32_t to_rate, uint64_t in_frames, uint64_t out_frames, Sink& sink,
                  float& peak, std::string& error)
{
    peak = 0;
    if (!sound_rewind(sound, error)) return false;
    const sound_source& source = sound_described(sound);
    const size_t channels = source.channels;
    const size_t block_frames = std::max<size_t>(1, block_samples / channels);
    std::vector<float> frames(block_frames * channels);
    std::vector<float> mono(block_frames);
    std::vector<float> resampled(resampled_block);
    resampler* rate = nullptr;
    if (to_rate != source.sample_rate && (rate = resampler_open(source.sample_rate, to_rate, error)) == nullptr)
        return false;
    uint64_t given = 0;
    auto give = [&](const float* samples, size_t count) {
        const auto wanted = static_cast<size_t>(std::min<uint64_t>(count, out_frames - given));
        sink(samples, wanted);
        given += wanted;
    };
    bool ok = true;
    for (uint64_t read = 0; ok && read < in_frames;) {
        const int64_t got = sound_read(sound, frames.data(), static_cast<int64_t>(std::min<uint64_t>(block_frames, in_frames - read)), error);
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        const auto count = static_cast<size_t>(got);
        mix(frames.data(), count, channels, mono.data(), peak);
        read += count;
        if (rate == nullptr) give(mono.data(), count);
        else ok = resample(rate, mono.data(), count, resampled, give, error);
    }
    if (ok && rate != nullptr) ok = resample(rate, nullptr, 0, resampled, give, error);
    resampler_close(rate);
    std::fill(mono.begin(), mono.end(), 0.0f);
    while (ok && given < out_frames) give(mono.data(), mono.size());
    return ok;
}


// The largest gain at which no sample, with the dither it will get, passes full scale.
struct gain_bound {
    levels range;
    bool dither;
    uint64_t noise = dither_seed;
    double bound = std::numeric_limits<double>::infinity();

    void operator()(const float* samples, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const double scaled = samples[i] * range.scale;
            const double dithered = dither ? next_dither(noise) : 0.0;
            // floor(g * scaled + dithered + 0.5) stays within bottom..top.
            if (scaled > 0) bound = std::min(bound, (range.top + 0.5 - dithered) / scaled);
            else if (scaled < 0) bound = std::min(bound, (range.bottom - 0.5 - dithered) / scaled);
        }
    }
};

template <class Value>
struct quantizer {
    levels range;
    double gain;
    bool dither;
    value_store& out;
    uint64_t noise = dither_seed;
    uint64_t clipped = 0;

    void operator()(const float* samples, size_t count)
    {
        Value block[resampled_block];
        size_t held = 0;
        for (size_t i = 0; i < count; ++i) {
            // The level is floor(rounded): truncated, and one less for a negative fraction.
            const double rounded = gain * (samples[i] * range.scale) + (dither ? next_dither(noise) : 0.0) + 0.5;
            int level;
            if (rounded >= range.top + 1 || !(rounded >= range.bottom)) {
                level = static_cast<int>(rounded >= range.top + 1 ? range.top : range.bottom);
                ++clipped;
            } else {
                level = static_cast<int>(rounded);
                if (level > rounded) --level;
            }
            block[held++] = value_of(level);
            if (held == resampled_block) {
                store_append(out, block, held);
                held = 0;
            }
        }
        store_append(out, block, held);
    }

    // romtone's 8-bit values are unsigned, with silence at 0x80.
    static Value value_of(int level)
    {
        if constexpr (sizeof(Value) == 1) return static_cast<Value>(level + 128);
        else return static_cast<Value>(level);
    }
};

// The width a sound's peak is judged at: its own levels', or for finer ones (24 bits,
// floats) its 16-bit copy's.
int judged_bits(int level_bits) { return level_bits != 0 ? level_bits : 16; }

// The peak in steps of those levels, to the nearest.
double peak_steps(float peak, int bits)
{
    return static_cast<double>(static_cast<int64_t>(static_cast<double>(peak) * static_cast<double>(1 << (bits - 1)) + 0.5));
}

template <class Value>
bool shape(sound_input* sound, const shape_options& options, const levels& range, int bits, value_store& out,
           shape_report& report, std::string& error)
{
    const sound_source& source = sound_described(sound);
    const uint32_t to_rate = options.rate != 0 ? options.rate : source.sample_rate;
    const int64_t in_frames = options.frames >= 0 ? options.frames : sound_count_frames(sound, error);
    if (in_frames < 0) return false;
    const uint64_t out_frames = shaped_frames(static_cast<uint64_t>(in_frames), source.sample_rate, to_rate);
    if (out_frames > shape_max_frames) {
        error = "at " + std::to_string(to_rate) + " Hz it would have " + std::to_string(out_frames) +
                " frames, more than the " + std::to_string(shape_max_frames) + " a sound can have";
        return false;
    }
    double gain = options.gain_db == 0.0 ? 1.0 : gain_of(options.gain_db);
    if (!std::isfinite(gain)) {
        error = "a gain of " + std::to_string(options.gain_db) + " dB is past any level";
        return false;
    }
    bool dither = options.dither;
    bool dither_only = false;
    float peak = 0;
    if (options.normalize) {
        gain_bound bound{range, dither};
        if (!run_pipeline(sound, to_rate, static_cast<uint64_t>(in_frames), out_frames, bound, peak, error))
            return false;
        // Dither alone is no sound to bring up: raised, it would be full-scale noise.
        dither_only = peak_steps(peak, judged_bits(source.level_bits)) <= shape_dither_steps;
        gain = std::isinf(bound.bound) || dither_only ? 1.0 : bound.bound * (1.0 - normalize_margin);
        gain = std::min(gain, gain_of(shape_largest_gain_db));
    }
    // Values that are levels of the output already, unchanged, are kept as they are.
    const bool as_is = !options.normalize && source.level_bits != 0 && source.level_bits <= bits &&
                       source.channels == 1 && to_rate == source.sample_rate && gain == 1.0;
    dither = dither && !as_is;
    if (!store_open(out, sizeof(Value))) {
        error = "no scratch file can be made for its values";
        return false;
    }
    quantizer<Value> quantize{range, gain, dither, out};
    if (!run_pipeline(sound, to_rate, static_cast<uint64_t>(in_frames), out_frames, quantize, peak, error)) return false;
    if (!store_finish(out)) {
        error = "its values could not be written to a scratch file";
        return false;
    }
    const int peak_bits = judged_bits(source.level_bits);
    // A sound left at its level whose peak is dither alone is said to be, as normalize says it.
    dither_only = dither_only || (gain == 1.0 && peak_steps(peak, peak_bits) <= shape_dither_steps);
    report = {source.format, source.channels, source.sample_rate, to_rate, bits, decibels_of(gain), options.normalize,
              dither, as_is, quantize.clipped, out_frames, dither_only, peak_bits, peak_steps(peak, peak_bits),
              peak > 0 ? decibels_of(peak) : -std::numeric_limits<double>::infinity()};
    return true;
}

}  // namespace

uint64_t shaped_frames(uint64_t frames, uint32_t from_rate, uint32_t to_rate)
{
    if (from_rate == to_rate || from_rate == 0 || frames == 0) return frames;
    const uint64_t seconds = frames / from_rate;
    const uint64_t rest = frames % from_rate;
    if (seconds > (std::numeric_limits<uint64_t>::max() - to_rate) / to_rate) return std::numeric_limits<uint64_t>::max();
    return std::max<uint64_t>(1, seconds * to_rate + (rest * to_rate + from_rate / 2) / from_rate);
}

bool shape_8bit(sound_input* sound, const shape_options& options, value_store& values, shape_report& report,
                std::string& error)
{
    return shape<uint8_t>(sound, options, levels_8, 8, values, report, error);
}

bool shape_16bit(sound_input* sound, const shape_options& options, value_store& samples, shape_report& report,
                 std::string& error)
{
    return shape<int16_t>(sound, options, levels_16, 16, samples, report, error);
}

std::string shape_summary(const shape_report& report)
{
    std::string line = report.format + ":";
    auto part = [&line, first = true](const std::string& text) mutable {
        line += (first ? " " : ", ") + text;
        first = false;
    };
    if (report.channels > 1) part(std::to_string(report.channels) + " channels mixed into one");
    if (report.from_rate != report.to_rate)
        part(std::to_string(report.from_rate) + " Hz resampled to " + std::to_string(report.to_rate) + " Hz");
    else part("at " + std::to_string(report.from_rate) + " Hz");
    if (report.dither_only) {
        char peak[128];
        std::snprintf(peak, sizeof peak, "a peak of %.0f %s at %d bits, dither and no sound: %s",
                      report.peak_steps, report.peak_steps == 1 ? "step" : "steps", report.peak_bits,
                      report.normalized ? "not normalized, left as it is" : "its level left as it is");
        part(peak);
    } else if (report.normalized && std::fabs(report.gain_db) < 0.05) {
        // A gain that would be shown as 0.0 dB: the margin below clipping alone.
        part("normalized: at full scale already");
    } else if (report.normalized || report.gain_db != 0.0) {
        char gain[48];
        std::snprintf(gain, sizeof gain, "%sgain %+.1f dB", report.normalized ? "normalized, " : "", report.gain_db);
        part(gain);
    }
    if (report.as_is) part("its values kept as they are, in " + std::to_string(report.bits) + " bits");
    else part((report.dithered ? "dithered to " : "rounded to ") + std::to_string(report.bits) + " bits");
    if (report.clipped > 0) part(std::to_string(report.clipped) + (report.clipped == 1 ? " value" : " values") + " clipped");
    return line;
}

bool shape_quiet(const shape_report& report)
{
    return !report.normalized && report.gain_db == 0.0 && !report.dither_only && report.peak_db < -static_cast<double>(shape_quiet_db);
}
