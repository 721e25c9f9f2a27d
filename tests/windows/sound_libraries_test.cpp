// libsndfile-1.dll and libsoxr.dll as romtone-sounds.exe finds them: loaded by name
// from the program's own folder, each function resolved by name, and used.
#include <windows.h>

#include <gtest/gtest.h>
#include <romtone/wave.h>
#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

// From the program's folder, and what it imports from the system's only.
HMODULE load_beside_program(const wchar_t* name) {
    // With these flags the loader does not look in the current directory or along PATH. System32
    // is still searched for the library itself, which is why load_checked compares folders
    // afterwards.
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A null module stands for the running executable, which is how load_checked gets the program's
// own folder to compare with.
std::wstring folder_of(HMODULE module) {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

// GetProcAddress gives a pointer of no particular type; void (*)() converts to any.
template <typename Function>
Function* resolve(HMODULE module, const char* name) {
    // GetProcAddress gives null for a name the library does not export, and null stays null
    // through both casts. The loaded() checks below rely on that.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The DLL, loaded as the program loads it, and checked to be the one beside the program.
HMODULE load_checked(const wchar_t* name) {
    HMODULE module = load_beside_program(name);
    EXPECT_NE(module, nullptr) << "LoadLibraryExW failed, error " << GetLastError();
    if (module) {
        EXPECT_EQ(folder_of(module), folder_of(nullptr));
    }
    return module;
}

// A file in memory, read through sf_open_virtual.
struct memory_file {
    std::vector<unsigned char> bytes;
    // Byte offset of the next read. It is shared by the seek, read and tell callbacks, so they
    // agree on one position.
    sf_count_t position = 0;
};

// user is the memory_file address given as the last argument of open_virtual; the callbacks have
// no other state.
sf_count_t memory_length(void* user) { return static_cast<sf_count_t>(static_cast<memory_file*>(user)->bytes.size()); }
sf_count_t memory_seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<memory_file*>(user);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->position : memory_length(user);
    // The position may land past the end of the bytes. memory_read then finds a negative remainder
    // and reads nothing.
    file->position = base + offset;
    return file->position;
}
sf_count_t memory_read(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<memory_file*>(user);
    // Cuts the request to what remains: with 44 bytes and position 40, a request for 10 gives 4.
    // The shortened count is also the return value, which tells libsndfile that the data ran out.
    sf_count_t left = memory_length(user) - file->position;
    count = left < 0 ? 0 : count < left ? count : left;
    std::memcpy(out, file->bytes.data() + file->position, static_cast<size_t>(count));
    file->position += count;
    return count;
}
// Fills the write slot of the callback table. The sound is opened with SFM_READ, so there is
// nothing to store.
sf_count_t memory_write(const void*, sf_count_t, void*) { return 0; }
sf_count_t memory_tell(void* user) { return static_cast<memory_file*>(user)->position; }

struct libsndfile {
    // Must stay the first member: the initialisers below run in declaration order and resolve
    // their names from it.
    HMODULE module = load_checked(L"libsndfile-1.dll");
    decltype(&sf_version_string) version_string = resolve<decltype(sf_version_string)>(module, "sf_version_string");
    decltype(&sf_open_virtual) open_virtual = resolve<decltype(sf_open_virtual)>(module, "sf_open_virtual");
    decltype(&sf_readf_short) readf_short = resolve<decltype(sf_readf_short)>(module, "sf_readf_short");
    decltype(&sf_command) command = resolve<decltype(sf_command)>(module, "sf_command");
    decltype(&sf_close) close = resolve<decltype(sf_close)>(module, "sf_close");
    // False if a single name is missing. The tests assert it before calling through these
    // pointers, since a null one would crash.
    bool loaded() const { return version_string && open_virtual && readf_short && command && close; }
};

struct libsoxr {
    HMODULE module = load_checked(L"libsoxr.dll");
    decltype(&soxr_version) version = resolve<decltype(soxr_version)>(module, "soxr_version");
    decltype(&soxr_quality_spec) quality_spec = resolve<decltype(soxr_quality_spec)>(module, "soxr_quality_spec");
    decltype(&soxr_create) create = resolve<decltype(soxr_create)>(module, "soxr_create");
    decltype(&soxr_process) process = resolve<decltype(soxr_process)>(module, "soxr_process");
    // Named destroy because delete is a C++ keyword.
    decltype(&soxr_delete) destroy = resolve<decltype(soxr_delete)>(module, "soxr_delete");
    bool loaded() const { return version && quality_spec && create && process && destroy; }
};

TEST(SoundLibraries, LibsndfileIsTheReleaseBuiltWithItsOwnFormatsOnly) {
    libsndfile sndfile;
    ASSERT_TRUE(sndfile.loaded());
    // The version macro must expand to a string literal, which the compiler joins to the prefix.
    EXPECT_STREQ(sndfile.version_string(), "libsndfile-" ROMTONE_LIBSNDFILE_VERSION);

    int count = 0;
    sndfile.command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
    std::vector<int> majors;
    for (int i = 0; i < count; ++i) {
        SF_FORMAT_INFO info{};
        // The format field works in both directions: it carries the index in, and the call
        // replaces it with the code of that major format. The null handle is enough because these
        // queries concern the library and not an open sound.
        info.format = i;
        sndfile.command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info);
        majors.push_back(info.format);
    }
    auto has = [&](int major) { return std::find(majors.begin(), majors.end(), major) != majors.end(); };
    EXPECT_TRUE(has(SF_FORMAT_WAV));
    EXPECT_TRUE(has(SF_FORMAT_W64));
    EXPECT_TRUE(has(SF_FORMAT_AIFF));
    EXPECT_TRUE(has(SF_FORMAT_WAVEX));
    // Those that need the external codec libraries, left out of this build.
    EXPECT_FALSE(has(SF_FORMAT_FLAC));
    EXPECT_FALSE(has(SF_FORMAT_OGG));
    EXPECT_FALSE(has(SF_FORMAT_MPEG));
}

// The project's writer writes the file; libsndfile reads it from memory, its own way.
TEST(SoundLibraries, LibsndfileReadsWhatTheWaveWriterWrites) {
    libsndfile sndfile;
    ASSERT_TRUE(sndfile.loaded());
    char folder[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
    // The process id keeps test processes running at the same time from writing to the same file.
    const std::string path = std::string(folder) + "romtone-sound-libraries-" + std::to_string(GetCurrentProcessId()) + ".wav";
    for (uint16_t bits : {uint16_t{8}, uint16_t{16}}) {
        SCOPED_TRACE(bits);
        std::vector<int16_t> samples;
        // 255 steps of 257 lead from -32768 to exactly 32767, so the 256 samples include both
        // extremes.
        for (int i = -32768; i < 32768; i += 257) {
            // For 8 bits the low byte is cleared, so the narrower file loses nothing and the
            // samples can be compared exactly: -32511 / 256 is -126, which gives -32256.
            samples.push_back(static_cast<int16_t>(bits == 8 ? i / 256 * 256 : i));
        }
        const wave_info shape = {11025, bits, static_cast<uint32_t>(samples.size()), 1};
        ASSERT_TRUE(wave_open_write(path.c_str(), shape));
        for (int16_t sample : samples) {
            wave_write_sample(sample);
        }
        ASSERT_TRUE(wave_close_write());

        memory_file file;
        FILE* stream = std::fopen(path.c_str(), "rb");
        ASSERT_NE(stream, nullptr);
        // byte is an int so that EOF stays distinct from the data byte 0xFF.
        for (int byte; (byte = std::fgetc(stream)) != EOF;) {
            file.bytes.push_back(static_cast<unsigned char>(byte));
        }
        std::fclose(stream);
        // The bytes are in memory by now, so libsndfile cannot be reading the disk file, and the
        // next width can use the path again.
        std::remove(path.c_str());

        SF_VIRTUAL_IO io = {memory_length, memory_seek, memory_read, memory_write, memory_tell};
        SF_INFO info{};
        SNDFILE* sound = sndfile.open_virtual(&io, SFM_READ, &info, &file);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(info.samplerate, 11025);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.format, SF_FORMAT_WAV | (bits == 8 ? SF_FORMAT_PCM_U8 : SF_FORMAT_PCM_16));
        ASSERT_EQ(info.frames, static_cast<sf_count_t>(samples.size()));
        // Has room for one frame more than expected. Asking for it and still getting info.frames
        // shows that the sound ends there; the spare slot is dropped before the comparison.
        std::vector<int16_t> read(samples.size() + 1);
        EXPECT_EQ(sndfile.readf_short(sound, read.data(), static_cast<sf_count_t>(read.size())), info.frames);
        read.pop_back();
        EXPECT_EQ(read, samples);
        EXPECT_EQ(sndfile.close(sound), 0);
    }
}

TEST(SoundLibraries, LibsoxrIsTheRelease) {
    libsoxr soxr;
    ASSERT_TRUE(soxr.loaded());
    EXPECT_STREQ(soxr.version(), "libsoxr-" ROMTONE_SOXR_VERSION);
}

// A tone at 44100 Hz resampled to 8000 Hz at the high-quality setting, in small pieces
// and then flushed: its amplitude against the best-fitting sine of its frequency, and
// what is left beside that sine, in the middle of the output.
struct resampled_tone {
    size_t length = 0;
    // Peak amplitude of the fitted sine, on the same scale as the input's 0.5, while rest is the
    // root mean square of what the fit leaves.
    double amplitude = 0;
    double rest = 0;
};

resampled_tone resample_tone(const libsoxr& soxr, double frequency) {
    const double in_rate = 44100, out_rate = 8000;
    // One second of sound at the input rate, so a full conversion gives 8000 output samples.
    std::vector<float> input(44100);
    for (size_t i = 0; i < input.size(); ++i) {
        input[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / in_rate));
    }
    soxr_error_t error = nullptr;
    const soxr_quality_spec_t quality = soxr.quality_spec(SOXR_HQ, 0);
    // The null I/O specification selects soxr's default of float samples in and out, which matches
    // the two vectors.
    soxr_t resampler = soxr.create(in_rate, out_rate, 1, &error, nullptr, &quality, nullptr);
    EXPECT_EQ(error, nullptr);
    if (!resampler) {
        return {};
    }
    // Larger than the 8000 samples expected, so surplus output would show in the length instead of
    // being cut off.
    std::vector<float> output(9000);
    size_t done_in = 0, done_out = 0;
    // Moves on by what the resampler took, which may be less than the piece offered. If whole
    // pieces are taken, the last one is 44100 - 44000 = 100 samples.
    for (size_t at = 0; at < input.size(); at += done_in) {
        size_t piece = std::min<size_t>(1000, input.size() - at), out = 0;
        EXPECT_EQ(soxr.process(resampler, input.data() + at, piece, &done_in, output.data() + done_out,
                               output.size() - done_out, &out), nullptr);
        done_out += out;
    }
    // Null input tells soxr that the sound is over, and it hands out what its filter still holds.
    // out starts at 1 just to enter the loop, which ends when a call gives nothing or the buffer
    // is full.
    for (size_t out = 1; out != 0 && done_out < output.size(); done_out += out) {
        EXPECT_EQ(soxr.process(resampler, nullptr, 0, nullptr, output.data() + done_out, output.size() - done_out, &out),
                  nullptr);
    }
    soxr.destroy(resampler);

    // The frequency as it lands at 8000 Hz: a tone above 4000 Hz would fold down.
    const double landed = frequency < out_rate / 2 ? frequency : out_rate - frequency;
    double s = 0, c = 0;
    // Leaves out 1000 samples at each end of the expected 8000, where the filter starts and runs
    // out. The 6000 kept hold 750 whole cycles at 1000 Hz and 1500 at 2000 Hz, so the sine and
    // cosine sums do not disturb each other.
    const size_t begin = 1000, end = 7000;
    for (size_t i = begin; i < end; ++i) {
        const double phase = 2 * std::numbers::pi * landed * static_cast<double>(i) / out_rate;
        s += output[i] * std::sin(phase);
        c += output[i] * std::cos(phase);
    }
    // A squared sine summed over whole cycles comes to half the number of samples, so 2 / 6000
    // turns the sums into amplitudes.
    s *= 2.0 / (end - begin);
    c *= 2.0 / (end - begin);
    double rest = 0;
    for (size_t i = begin; i < end; ++i) {
        const double phase = 2 * std::numbers::pi * landed * static_cast<double>(i) / out_rate;
        const double left = output[i] - s * std::sin(phase) - c * std::cos(phase);
        rest += left * left;
    }
    // Combining the sine and cosine parts makes the amplitude independent of any phase shift from
    // the filter.
    return {done_out, std::hypot(s, c), std::sqrt(rest / (end - begin))};
}

TEST(SoundLibraries, LibsoxrKeepsAToneBelowTheNewNyquistFrequency) {
    libsoxr soxr;
    ASSERT_TRUE(soxr.loaded());
    const resampled_tone tone = resample_tone(soxr, 1000);
    EXPECT_EQ(tone.length, 8000u);
    // 0.01 dB is about 0.12 percent, so the amplitude must lie between roughly 0.4994 and 0.5006.
    EXPECT_NEAR(20 * std::log10(tone.amplitude / 0.5), 0, 0.01);
    EXPECT_LT(tone.rest, 0.5 * 1e-5);  // below -100 dB of the tone
}

TEST(SoundLibraries, LibsoxrRemovesAToneAboveTheNewNyquistFrequency) {
    libsoxr soxr;
    ASSERT_TRUE(soxr.loaded());
    // 6000 Hz is above 4000 Hz, half the output rate. Without filtering it would land at 8000 -
    // 6000 = 2000 Hz, which is the frequency the fit then looks for.
    const resampled_tone tone = resample_tone(soxr, 6000);
    EXPECT_EQ(tone.length, 8000u);
    EXPECT_LT(tone.amplitude, 0.5 * 1e-5);  // its alias at 2000 Hz below -100 dB of the tone
    EXPECT_LT(tone.rest, 0.5 * 1e-5);
}

}  // namespace
