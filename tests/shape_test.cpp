// The shaping against files and programs nobody here wrote: every kind of file sox and
// ffmpeg make read back as the samples they hold, the 8-bit copy side by side with
// sox's own, the fit on real counts, read errors, pipes and the preview read by sox.
#include <stdio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <gtest/gtest.h>
#include <romtone/wave.h>

#include "preview_file.h"
#include "rate_fit.h"
#include "shape.h"
#include "shape_system.h"
#include "support.h"

namespace {

// A sound shaped: the values and what was done, or why it failed.
struct shaped {
    bool ok = false;
    std::string error;
    std::vector<uint8_t> values;   // 8 bits
    std::vector<int16_t> samples;  // 16 bits
    shape_report report{};
};

shaped shape_stream(FILE* stream, const shape_options& options, int bits = 8)
{
    shaped result;
    if (stream == nullptr) {
        result.error = "cannot open";
        return result;
    }
    sound_input* sound = sound_open(stream, result.error);
    value_store store;
    if (sound != nullptr) {
        result.ok = bits == 8 ? shape_8bit(sound, options, store, result.report, result.error)
                              : shape_16bit(sound, options, store, result.report, result.error);
    }
    const std::vector<uint8_t> bytes = store_bytes(store);
    if (bits == 8) result.values = bytes;
    result.samples.resize(bytes.size() / 2);
    if (bits == 16 && !bytes.empty()) std::memcpy(result.samples.data(), bytes.data(), bytes.size());
    store_close(store);
    sound_close(sound);
    return result;
}

shaped shape_file(const std::string& path, const shape_options& options, int bits = 8)
{
    FILE* const stream = std::fopen(path.c_str(), "rb");
    shaped result = shape_stream(stream, options, bits);
    if (stream != nullptr) std::fclose(stream);
    return result;
}

shape_options at_rate(uint32_t rate, bool dither = true)
{
    shape_options options;
    options.rate = rate;
    options.dither = dither;
    return options;
}

// The files of one suite: made once, kept for the run.
const support::scratch& files()
{
    static const support::scratch dir;
    return dir;
}

std::string file(const std::string& name) { return files().path(name); }

// Runs a shell command in the suite's folder; false, with its output, where it fails.
testing::AssertionResult make(const std::string& command)
{
    const support::run_result run = support::shell("cd '" + files().dir + "' && " + command + " 2>&1");
    if (run.status == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << command << ": " << run.out << run.err;
}

#define REQUIRE_SOX_AND_FFMPEG() \
    REQUIRE_TOOL("sox");         \
    REQUIRE_TOOL("ffmpeg")

// One 16-bit stereo WAV at 44.1 kHz, a different tone in each channel, that the copies
// below are made from.
constexpr char reference[] = "reference.wav";

void make_reference()
{
    if (support::exists(file(reference))) return;
    ASSERT_TRUE(make(std::string("sox -n -r 44100 -c 2 -b 16 ") + reference + " synth 0.5 sine 440 sine 660 gain -3"));
}

double to_unit(uint8_t value) { return (value - 128) / 128.0; }
double to_unit(int16_t sample) { return sample / 32768.0; }

template <class Value>
std::vector<double> trimmed(const std::vector<Value>& values, size_t each_end)
{
    std::vector<double> signal;
    for (size_t i = each_end; i + each_end < values.size(); ++i) signal.push_back(to_unit(values[i]));
    return signal;
}

// The sine of a known frequency nearest the signal (least squares on sine, cosine and
// a constant), and what is left.
struct sine_fit {
    double level_db;     // of its amplitude, full scale 0 dB
    double snr_db;       // its power against the rest's
};

sine_fit fit_sine(const std::vector<double>& signal, double frequency, double rate)
{
    // Normal equations of the three bases, solved by Cramer's rule.
    double m[3][3] = {};
    double v[3] = {};
    for (size_t n = 0; n < signal.size(); ++n) {
        const double phase = 2 * M_PI * frequency * double(n) / rate;
        const double basis[3] = {std::sin(phase), std::cos(phase), 1.0};
        for (int i = 0; i < 3; ++i) {
            v[i] += basis[i] * signal[n];
            for (int j = 0; j < 3; ++j) m[i][j] += basis[i] * basis[j];
        }
    }
    auto det = [](const double (&a)[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    double coefficient[3];
    for (int k = 0; k < 3; ++k) {
        double replaced[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) replaced[i][j] = j == k ? v[i] : m[i][j];
        coefficient[k] = det(replaced) / det(m);
    }
    double rest = 0;
    for (size_t n = 0; n < signal.size(); ++n) {
        const double phase = 2 * M_PI * frequency * double(n) / rate;
        const double fitted = coefficient[0] * std::sin(phase) + coefficient[1] * std::cos(phase) + coefficient[2];
        rest += (signal[n] - fitted) * (signal[n] - fitted);
    }
    const double amplitude = std::hypot(coefficient[0], coefficient[1]);
    return {20 * std::log10(amplitude), 10 * std::log10(amplitude * amplitude / 2 / (rest / double(signal.size())))};
}

// The correlation of a and b at the lag, within max_lag samples, where it is highest.
double best_correlation(const std::vector<double>& a, const std::vector<double>& b, int max_lag)
{
    double best = -1;
    for (int lag = -max_lag; lag <= max_lag; ++lag) {
        double ab = 0, aa = 0, bb = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const long j = long(i) + lag;
            if (j < 0 || j >= long(b.size())) continue;
            ab += a[i] * b[size_t(j)];
            aa += a[i] * a[i];
            bb += b[size_t(j)] * b[size_t(j)];
        }
        if (aa > 0 && bb > 0) best = std::max(best, ab / std::sqrt(aa * bb));
    }
    return best;
}

// The 8-bit values of a mono file sox wrote, read by the wave library.
std::vector<uint8_t> values_of_wave(const std::string& path)
{
    const wave_info info = wave_open_read(path.c_str());
    std::vector<int16_t> samples(info.frame_count);
    wave_read_samples(samples.data(), int(samples.size()));
    wave_close_read();
    std::vector<uint8_t> values;
    for (int16_t sample : samples) values.push_back(uint8_t((sample >> 8) + 128));
    return values;
}

// The copies of the reference, and whether they hold its very samples.
struct file_kind {
    const char* name;
    const char* file;
    const char* make;  // from the reference
    bool same_samples;
    uint32_t rate;
};

const file_kind kinds[] = {
    {"float WAV", "float.wav", "sox reference.wav -e floating-point -b 32 float.wav", true, 44100},
    {"float WAV extensible", "float_ext.wav", "ffmpeg -loglevel error -y -i reference.wav -c:a pcm_f32le float_ext.wav", true, 44100},
    {"24-bit WAV", "s24.wav", "sox reference.wav -t wavpcm -b 24 s24.wav", true, 44100},
    {"24-bit WAV extensible", "s24_ext.wav", "ffmpeg -loglevel error -y -i reference.wav -c:a pcm_s24le s24_ext.wav", true, 44100},
    {"32-bit WAV extensible", "s32.wav", "sox reference.wav -b 32 s32.wav", true, 44100},
    {"W64", "copy.w64", "sox reference.wav copy.w64", true, 44100},
    {"AIFF", "copy.aiff", "sox reference.wav copy.aiff", true, 44100},
    {"FLAC", "copy.flac", "sox reference.wav copy.flac", true, 44100},
    {"A-law WAV", "alaw.wav", "sox reference.wav -e a-law alaw.wav", false, 44100},
    {"mu-law WAV", "ulaw.wav", "sox reference.wav -e u-law ulaw.wav", false, 44100},
    {"IMA ADPCM WAV", "ima.wav", "ffmpeg -loglevel error -y -i reference.wav -c:a adpcm_ima_wav ima.wav", false, 44100},
    {"MS ADPCM WAV", "ms.wav", "ffmpeg -loglevel error -y -i reference.wav -c:a adpcm_ms ms.wav", false, 44100},
    {"Ogg Vorbis", "copy.ogg", "ffmpeg -loglevel error -y -i reference.wav -c:a libvorbis copy.ogg", false, 44100},
    {"Opus", "copy.opus", "ffmpeg -loglevel error -y -i reference.wav -c:a libopus -ar 48000 copy.opus", false, 48000},
    {"MP3", "copy.mp3", "ffmpeg -loglevel error -y -i reference.wav -c:a libmp3lame copy.mp3", false, 44100},
    {"float WAV at 48 kHz", "float48.wav", "sox reference.wav -e floating-point -b 32 -r 48000 float48.wav", false, 48000},
    {"24-bit WAV at 96 kHz", "s24_96.wav", "sox reference.wav -b 24 -r 96000 s24_96.wav", false, 96000},
};

void PrintTo(const file_kind& kind, std::ostream* os) { *os << kind.name; }

void make_kind(const file_kind& kind)
{
    make_reference();
    if (support::exists(file(kind.file))) return;
    ASSERT_TRUE(make(kind.make));
}

// Each 16-bit stereo sample pair, as the wave library reads the reference.
std::vector<stereo_sample> reference_pairs()
{
    const wave_info info = wave_open_read(file(reference).c_str());
    std::vector<stereo_sample> pairs(info.frame_count);
    wave_read_stereo_samples(pairs.data(), int(pairs.size()));
    wave_close_read();
    return pairs;
}

}  // namespace

// The mean of the two channels, rounded (half up) to 8 and to 16 bits: nothing to dither
// away from where the reference's own samples are kept.
TEST(ShapeReference, IsTheMeanOfItsChannelsRounded)
{
    REQUIRE_TOOL("sox");
    make_reference();
    std::vector<uint8_t> expected_values;
    std::vector<int16_t> expected_samples;
    for (const stereo_sample& pair : reference_pairs()) {
        const int sum = pair.left + pair.right;
        expected_values.push_back(uint8_t(std::clamp((sum + 256) >> 9, -128, 127) + 128));
        expected_samples.push_back(int16_t((sum + 1) >> 1));
    }
    ASSERT_EQ(expected_values.size(), 22050u);
    const shaped values = shape_file(file(reference), at_rate(0, false));
    const shaped samples = shape_file(file(reference), at_rate(0, false), 16);
    ASSERT_TRUE(values.ok) << values.error;
    ASSERT_TRUE(samples.ok) << samples.error;
    EXPECT_EQ(values.values, expected_values);
    EXPECT_EQ(samples.samples, expected_samples);
    EXPECT_EQ(values.report.channels, 2u);
    EXPECT_EQ(values.report.clipped, 0u);
    EXPECT_EQ(shape_summary(values.report),
              "WAV (Microsoft), Signed 16 bit PCM: 2 channels mixed into one, at 44100 Hz, rounded to 8 bits");
}

class ShapeReads : public testing::TestWithParam<file_kind> {};

// A copy that holds the reference's very samples gives exactly its values, dithered or
// not, at 8 and 16 bits; any other copy (a lossy codec, another rate) follows it closely
// once both are at 8000 Hz.
TEST_P(ShapeReads, EachKindOfFileAsTheSamplesItHolds)
{
    REQUIRE_SOX_AND_FFMPEG();
    const file_kind& kind = GetParam();
    make_kind(kind);
    if (kind.same_samples) {
        for (const bool dither : {true, false}) {
            const shaped ours = shape_file(file(kind.file), at_rate(0, dither));
            const shaped theirs = shape_file(file(reference), at_rate(0, dither));
            ASSERT_TRUE(ours.ok) << ours.error;
            EXPECT_EQ(ours.values, theirs.values) << "dither " << dither;
            EXPECT_EQ(ours.report.from_rate, kind.rate);
        }
        const shaped ours = shape_file(file(kind.file), at_rate(0, false), 16);
        EXPECT_EQ(ours.samples, shape_file(file(reference), at_rate(0, false), 16).samples);
        return;
    }
    const shaped ours = shape_file(file(kind.file), at_rate(8000, false), 16);
    const shaped theirs = shape_file(file(reference), at_rate(8000, false), 16);
    ASSERT_TRUE(ours.ok) << ours.error;
    EXPECT_EQ(ours.report.from_rate, kind.rate);
    EXPECT_EQ(ours.report.channels, 2u);
    EXPECT_GE(best_correlation(trimmed(ours.samples, 0), trimmed(theirs.samples, 0), 400), 0.99);
}

INSTANTIATE_TEST_SUITE_P(MadeBySoxAndFfmpeg, ShapeReads, testing::ValuesIn(kinds), support::case_name());

namespace {

// A 2 s tone at -1 dBFS in both channels of a 16-bit WAV at 44.1 kHz, and sox's 8-bit
// copy at 8000 Hz; both 8-bit copies, 100 ms trimmed from each end.
struct side_by_side {
    std::vector<double> ours;
    std::vector<double> sox;
};

side_by_side tone_at_8000(int frequency)
{
    const std::string name = "tone" + std::to_string(frequency);
    const std::string in = name + ".wav";
    const std::string out = name + "_sox.wav";
    side_by_side result;
    if (!support::exists(file(out))) {
        EXPECT_TRUE(make("sox -n -r 44100 -c 2 -b 16 " + in + " synth 2 sine " + std::to_string(frequency) + " gain -1"));
        EXPECT_TRUE(make("sox " + in + " -r 8000 -c 1 -b 8 -e unsigned-integer " + out));
    }
    const shaped ours = shape_file(file(in), at_rate(8000));
    EXPECT_TRUE(ours.ok) << ours.error;
    constexpr size_t trim = 800;
    result.ours = trimmed(ours.values, trim);
    result.sox = trimmed(values_of_wave(file(out)), trim);
    return result;
}

}  // namespace

// The tone keeps its level, and its noise is sox's: both dither with TPDF.
TEST(ShapeBesideSox, AToneKeepsItsLevelAndItsNoiseIsSoxs)
{
    REQUIRE_TOOL("sox");
    const side_by_side tone = tone_at_8000(1000);
    const sine_fit ours = fit_sine(tone.ours, 1000, 8000);
    const sine_fit sox = fit_sine(tone.sox, 1000, 8000);
    std::cout << "1 kHz at -1 dBFS: level " << ours.level_db << " dB (sox " << sox.level_db << "), SNR " << ours.snr_db
              << " dB (sox " << sox.snr_db << ")\n";
    EXPECT_NEAR(ours.level_db, -1.0, 0.1);
    EXPECT_NEAR(ours.level_db, sox.level_db, 0.1);
    EXPECT_NEAR(ours.snr_db, sox.snr_db, 0.5);
}

// A tone above the new Nyquist rate is filtered away: its alias at 8000 - 6000 Hz is no
// stronger than in sox's copy.
TEST(ShapeBesideSox, AToneAboveTheNewNyquistRateLeavesNoAlias)
{
    REQUIRE_TOOL("sox");
    const side_by_side tone = tone_at_8000(6000);
    const double ours = fit_sine(tone.ours, 2000, 8000).level_db;
    const double sox = fit_sine(tone.sox, 2000, 8000).level_db;
    std::cout << "6 kHz at -1 dBFS, at 2 kHz: " << ours << " dBFS (sox " << sox << ")\n";
    EXPECT_TRUE(ours <= sox + 3 || ours < -70) << ours << " dBFS against sox's " << sox;
}

// A sound's values never depend on what the run shaped before it.
TEST(ShapeRuns, GiveTheSameBytesEveryTime)
{
    REQUIRE_SOX_AND_FFMPEG();
    make_kind(kinds[0]);
    for (int bits : {8, 16}) {
        const shaped first = shape_file(file(kinds[0].file), at_rate(8000), bits);
        shape_file(file(reference), at_rate(11025), bits);
        const shaped again = shape_file(file(kinds[0].file), at_rate(8000), bits);
        ASSERT_TRUE(first.ok) << first.error;
        EXPECT_EQ(first.values, again.values);
        EXPECT_EQ(first.samples, again.samples);
    }
}

// A broken MP3 on which libmpg123 reads scratch memory it never wrote: with the memory
// before each run filled differently, both shapings still give the same values, and
// normalizing clips nothing.
TEST(ShapeRuns, ABrokenMp3GivesTheSameValuesWhateverTheMemoryHeld)
{
    const std::string mp3 = std::string(ROMTONE_FINDINGS) + "/fails-fuzz-shape-check.mp3";
    shape_options normalized = at_rate(11025);
    normalized.normalize = true;
    std::vector<shaped> runs;
    for (const unsigned char fill : {0x00, 0x41, 0xff}) {
        // Blocks of the sizes a decoder takes, filled and given back to the allocator.
        std::vector<unsigned char*> blocks;
        for (size_t i = 0; i < 64; ++i) {
            const size_t size = 4096 * (i % 17 + 1);
            blocks.push_back(static_cast<unsigned char*>(std::malloc(size)));
            std::memset(blocks.back(), fill, size);
        }
        for (unsigned char* block : blocks) std::free(block);
        runs.push_back(shape_file(mp3, at_rate(0)));
        runs.push_back(shape_file(mp3, normalized));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(runs[i].ok) << runs[i].error;
        EXPECT_EQ(runs[i].values, runs[i % 2].values);
        EXPECT_EQ(runs[i].report.clipped, 0u);
    }
}

namespace {

// An 8-bit mono WAV holding each value once, from 0x00 to 0xFF.
std::string every_value()
{
    const std::string path = file("every_value.wav");
    std::string data;
    for (int value = 0; value < 256; ++value) data += char(value);
    support::write_file(path, support::wave_bytes(support::mono8(data)));
    return path;
}

}  // namespace

// Values past full scale are clipped and counted: of -128..127 times 2, the 64 from 64
// up and the 64 from -65 down; times 10, all but -12..12. Each value is the product
// rounded, or clipped. Values that are 8-bit levels already, unchanged, are not dithered.
TEST(ShapeGain, ClipsAndCountsWhatPassesFullScale)
{
    const struct {
        double gain_db;
        uint64_t clipped;
    } cases[] = {{0, 0}, {6.0206, 128}, {20, 231}, {-12, 0}};
    for (const auto& c : cases) {
        shape_options options = at_rate(0, c.gain_db == 0);
        options.gain_db = c.gain_db;
        const shaped result = shape_file(every_value(), options);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.report.clipped, c.clipped) << c.gain_db << " dB";
        EXPECT_EQ(result.report.dithered, c.gain_db != 0 && options.dither);
        const double gain = std::pow(10.0, c.gain_db / 20);
        ASSERT_EQ(result.values.size(), 256u);
        for (int value = -128; value < 128; ++value) {
            const double rounded = gain * value + 0.5;
            if (std::fabs(rounded - std::round(rounded)) < 1e-9) continue;  // a tie, either way
            const int level = std::clamp(int(std::floor(rounded)), -128, 127);
            EXPECT_EQ(result.values[size_t(value + 128)], level + 128) << value << " at " << c.gain_db << " dB";
        }
    }
    shape_options past_any_level;
    past_any_level.gain_db = 1e6;
    EXPECT_FALSE(shape_file(every_value(), past_any_level).ok);
}

// --normalize: the peak at full scale after resampling and dither, nothing clipped.
TEST(ShapeGain, NormalizeTakesThePeakToFullScaleAndClipsNothing)
{
    REQUIRE_TOOL("sox");
    ASSERT_TRUE(make("sox -n -r 44100 -c 2 -b 16 quiet.wav synth 1 sine 1000 gain -20"));
    for (const bool dither : {true, false})
        for (const int bits : {8, 16}) {
            shape_options options = at_rate(8000, dither);
            options.normalize = true;
            const shaped result = shape_file(file("quiet.wav"), options, bits);
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_EQ(result.report.clipped, 0u);
            EXPECT_NEAR(result.report.gain_db, 20, 0.5);
            if (bits == 8) {
                const auto [low, high] = std::minmax_element(result.values.begin(), result.values.end());
                // The end nearer full scale reaches it.
                EXPECT_EQ(std::min(int(*low), 0xFF - int(*high)), 0) << int(*low) << ".." << int(*high);
            } else {
                const auto [low, high] = std::minmax_element(result.samples.begin(), result.samples.end());
                EXPECT_EQ(std::min(*low + 32768, 32767 - *high), 0) << *low << ".." << *high;
            }
        }
}

// The frames counted for a fit are the frames the shaping gives at the fitted rate,
// for an MP3 whose header declares twice the frames it holds as well: the arrays never
// pass the budget.
TEST(ShapeFit, TheArraysAtTheFittedRateTakeAtMostTheBudget)
{
    REQUIRE_SOX_AND_FFMPEG();
    for (const file_kind& kind : kinds) make_kind(kind);
    const std::string mp3 = support::read_file(file("copy.mp3"));
    support::write_file(file("cut.mp3"), mp3.substr(0, mp3.size() / 2));
    const std::vector<std::string> names = {"copy.mp3", "cut.mp3", "copy.opus", "ima.wav", "s24_96.wav", reference};
    for (const uint64_t budget : {14000u, 20000u, 60000u}) {
        std::vector<fit_sound> sounds;
        for (const std::string& name : names) {
            FILE* const stream = std::fopen(file(name).c_str(), "rb");
            std::string error;
            sound_input* sound = sound_open(stream, error);
            ASSERT_NE(sound, nullptr) << name << ": " << error;
            const int64_t frames = sound_count_frames(sound, error);
            ASSERT_GT(frames, 0) << name << ": " << error;
            sounds.push_back({uint64_t(frames), sound_described(sound).sample_rate});
            sound_close(sound);
            std::fclose(stream);
        }
        const fit_result fit = fit_rate(sounds, budget, pcm8_bytes);
        ASSERT_TRUE(fit.fits) << budget;
        uint64_t total = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            shape_options options = at_rate(fitted_rate(sounds[i], fit.rate));
            options.frames = int64_t(sounds[i].frames);
            const shaped result = shape_file(file(names[i]), options);
            ASSERT_TRUE(result.ok) << names[i] << ": " << result.error;
            EXPECT_EQ(result.values.size(), shaped_frames(sounds[i].frames, sounds[i].rate, options.rate)) << names[i];
            total += result.values.size();
        }
        EXPECT_EQ(total, fit.bytes);
        EXPECT_LE(total, budget);
    }
}

// A read error that the library or the stream reports fails the sound: it is never
// given short as if it had ended.
TEST(ShapeReadErrors, FailTheSound)
{
    REQUIRE_SOX_AND_FFMPEG();
    make_kind(kinds[7]);  // FLAC
    const std::string flac = support::read_file(file("copy.flac"));
    std::string zeroed = flac;
    std::fill(zeroed.begin() + long(flac.size() / 2), zeroed.begin() + long(flac.size() / 2 + 200), '\0');
    support::write_file(file("zeroed.flac"), zeroed);
    support::write_file(file("cut.flac"), flac.substr(0, flac.size() / 2));
    for (const char* name : {"zeroed.flac", "cut.flac"})
        for (const int64_t frames : {int64_t(-1), int64_t(22050)}) {
            shape_options options;
            options.frames = frames;
            const shaped result = shape_file(file(name), options);
            EXPECT_FALSE(result.ok) << name;
            EXPECT_NE(result.error, "") << name;
        }

    // The stream itself failing once the file is open.
    FILE* const stream = std::fopen(file(reference).c_str(), "rb");
    std::string error;
    sound_input* sound = sound_open(stream, error);
    ASSERT_NE(sound, nullptr) << error;
    ASSERT_TRUE(support::make_reads_fail(stream));
    value_store values;
    shape_report report;
    EXPECT_FALSE(shape_8bit(sound, shape_options(), values, report, error));
    store_close(values);
    EXPECT_EQ(error, "reading it failed");
    sound_close(sound);
    std::fclose(stream);
}

// What no sound needs is refused before anything is read: rates far apart, and more
// frames than a sound can have.
TEST(ShapeRefusals, RatesFarApartAndTooManyFrames)
{
    REQUIRE_TOOL("sox");
    make_reference();
    const shaped far_apart = shape_file(file(reference), at_rate(44100 * 257));
    EXPECT_FALSE(far_apart.ok);
    EXPECT_EQ(far_apart.error, "resampling from 44100 to 11333700 Hz is refused: the rates are more than 256 times apart");
    shape_options too_many = at_rate(88200);
    too_many.frames = int64_t(1) << 31;
    const shaped long_one = shape_file(file(reference), too_many);
    EXPECT_FALSE(long_one.ok);
    EXPECT_EQ(long_one.error, "at 88200 Hz it would have 4294967296 frames, more than the 4294967295 a sound can have");
}

// A file libsndfile cannot read gets its cause; one whose LIST chunk libsndfile would
// read for ever (a part declaring nearly 4 GiB, which its count wraps, also where the
// size lies past the chunk's end) is refused first.
TEST(ShapeReadErrors, AFileThatIsNoSoundGetsItsCause)
{
    support::write_file(file("text.wav"), std::string(300, 'x'));
    const shaped text = shape_file(file("text.wav"), shape_options());
    EXPECT_FALSE(text.ok);
    EXPECT_EQ(text.error, "Format not recognised.");

    support::wave_layout looping = support::mono8("abcdefgh");
    looping.before_data = support::chunk("LIST", "INFO" "ISFX" + support::le32(0xFFFFFFF3) + "123456789012");
    support::write_file(file("looping.wav"), support::wave_bytes(looping));
    const shaped broken = shape_file(file("looping.wav"), shape_options());
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.error, "a part of its LIST chunk declares a size of 2 GiB or more: the header is broken");
    // The last part's size read across the chunk's end, as libsndfile reads it.
    looping.before_data = support::chunk("LIST", std::string("INFO" "abcd" "\xf4\xff", 10)) + "\xff\xff";
    support::write_file(file("straddling.wav"), support::wave_bytes(looping));
    const shaped straddling = shape_file(file("straddling.wav"), shape_options());
    EXPECT_FALSE(straddling.ok);
    EXPECT_EQ(straddling.error, "a part of its LIST chunk declares a size of 2 GiB or more: the header is broken");

    looping.before_data = support::chunk("LIST", "INFO" "ISFT" + support::le32(4) + "abcd");
    support::write_file(file("list.wav"), support::wave_bytes(looping));
    const shaped listed = shape_file(file("list.wav"), shape_options());
    EXPECT_TRUE(listed.ok) << listed.error;
    EXPECT_EQ(std::string(listed.values.begin(), listed.values.end()), "abcdefgh");
}

// A pipe, which cannot seek, is read as the file it carries.
TEST(ShapePipes, GiveWhatTheFileGives)
{
    REQUIRE_SOX_AND_FFMPEG();
    for (const file_kind& kind : {kinds[7], kinds[14]}) {  // FLAC, MP3
        make_kind(kind);
        FILE* const pipe = popen(("cat '" + file(kind.file) + "'").c_str(), "r");
        const shaped piped = shape_stream(pipe, at_rate(8000));
        pclose(pipe);
        ASSERT_TRUE(piped.ok) << kind.name << ": " << piped.error;
        EXPECT_EQ(piped.values, shape_file(file(kind.file), at_rate(8000)).values) << kind.name;
    }
}

// The preview holds exactly the values, as sox reads them, at the sound's rate.
TEST(ShapePreview, SoxReadsTheValuesBack)
{
    REQUIRE_TOOL("sox");
    make_reference();
    const shaped result = shape_file(file(reference), at_rate(5512));
    ASSERT_TRUE(result.ok) << result.error;
    FILE* const preview = std::fopen(file("preview.wav").c_str(), "wb");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview_begin(preview, result.values.size(), 5512));
    preview_values(result.values.data(), result.values.size());
    ASSERT_TRUE(preview_end());
    ASSERT_EQ(std::fclose(preview), 0);
    const support::run_result info = support::shell("sox --i '" + file("preview.wav") + "'");
    EXPECT_NE(info.out.find("Channels       : 1"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Sample Rate    : 5512"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("8-bit Unsigned Integer PCM"), std::string::npos) << info.out;
    const support::run_result raw = support::shell("sox '" + file("preview.wav") + "' -t u8 -");
    EXPECT_EQ(raw.out, std::string(result.values.begin(), result.values.end()));
    EXPECT_EQ(support::read_file(file("preview.wav")).size(), 44 + result.values.size());
    EXPECT_FALSE(preview_begin(nullptr, result.values.size(), 5512));
    EXPECT_FALSE(preview_begin(stdout, uint64_t(UINT32_MAX) + 1, 5512));
}

TEST(ShapeFormats, NameWhatThisLibsndfileReads)
{
    std::string error;
    std::string names;
    for (const sound_format_name& format : sound_formats(error)) names += format.name + " ." + format.extension + "\n";
    EXPECT_EQ(error, "");
    for (const char* name : {"WAV (Microsoft) .wav", "W64 (SoundFoundry WAVE 64) .w64", "AIFF (Apple/SGI) .aiff",
                             "FLAC (Free Lossless Audio Codec) .flac", "OGG (OGG Container format) .oga",
                             "MPEG-1/2 Audio .m1a"})
        EXPECT_NE(names.find(name), std::string::npos) << name << " not in\n" << names;
}

// On Debian the cure for a missing library is a package.
TEST(LibraryLoad, NamesTheDebianPackageToInstall)
{
    const library_names missing = {"libromtone-missing.so.9", "romtone-missing-9.dll", "romtone-missing9"};
    std::string error;
    EXPECT_EQ(library_load(missing, error), nullptr);
    EXPECT_NE(error.find("cannot load libromtone-missing.so.9"), std::string::npos) << error;
    EXPECT_NE(error.find("(Debian: apt-get install romtone-missing9)"), std::string::npos) << error;
}
