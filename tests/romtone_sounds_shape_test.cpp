// romtone-sounds on sounds of every kind that sox and ffmpeg make: each becomes a C
// file that a real compiler builds, holding the values its preview holds as Python's
// wave module reads it; the same bytes on every run; a file romtone converts still as
// romtone writes it; and a broken MP3 said in romtone-sounds' lines alone.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "interop.h"
#include "sound_messages.h"
#include "support.h"

using support::read_file;
using support::run_romtone_sounds;

namespace {

struct made_sound {
    const char* id;
    const char* make;  // in the scratch folder, from ref.wav (16-bit stereo at 44.1 kHz)
};

const made_sound made_sounds[] = {
    {"stereo", "cp ref.wav stereo.wav"},
    {"float48", "sox ref.wav -e floating-point -b 32 -r 48000 float48.wav"},
    {"s24_96", "sox ref.wav -b 24 -r 96000 s24_96.wav"},
    {"flac", "sox ref.wav flac.flac"},
    {"ogg", "ffmpeg -loglevel error -i ref.wav -c:a libvorbis ogg.ogg"},
    {"mp3", "ffmpeg -loglevel error -i ref.wav -c:a libmp3lame mp3.mp3"},
    {"aiff", "sox ref.wav aiff.aiff"},
    {"alaw", "sox ref.wav -e a-law alaw.wav"},
    {"ima", "ffmpeg -loglevel error -i ref.wav -c:a adpcm_ima_wav ima.wav"},
};

// The file of a made sound, its extension taken from its command's last word.
std::string file_of(const made_sound& sound)
{
    const std::string make = sound.make;
    return make.substr(make.rfind(' ') + 1);
}

// The sounds made once for the suite, in a folder kept for the run.
const support::scratch& sounds_folder()
{
    static const support::scratch dir;
    static const bool made = [] {
        bool ok = interop::shell_in(dir, "sox -n -r 44100 -c 2 -b 16 ref.wav synth 0.6 sine 440 sine 660 gain -3").status == 0;
        for (const made_sound& sound : made_sounds) ok = ok && interop::shell_in(dir, sound.make).status == 0;
        return ok;
    }();
    EXPECT_TRUE(made) << "sox or ffmpeg could not make the sounds";
    return dir;
}

std::vector<std::string> run_args(const std::vector<std::string>& options, const std::string& out)
{
    std::vector<std::string> args = options;
    args.push_back(out);
    for (const made_sound& sound : made_sounds)
        args.push_back(std::string(sound.id) + "=" + sounds_folder().path(file_of(sound)));
    return args;
}

// A program built from the run's C files that prints each sound's rate and values.
const char printer[] =
    "#include <stdio.h>\n#include \"sounds.h\"\n"
    "int main(void)\n{\n    unsigned i, j;\n"
    "    for (i = 0; i < sounds_count; ++i) {\n"
    "        printf(\"%lu \", *sounds[i].rate);\n"
    "        for (j = 0; j < *sounds[i].length; ++j) printf(\"%02x\", (unsigned char)sounds[i].values[j]);\n"
    "        printf(\"\\n\");\n    }\n    return 0;\n}\n";

#define REQUIRE_SHAPING_TOOLS() \
    REQUIRE_TOOL("sox");        \
    REQUIRE_TOOL("ffmpeg");     \
    REQUIRE_TOOL("python3")

TEST(SoundsShaped, EachKindCompilesToTheValuesOfItsPreview)
{
    REQUIRE_SHAPING_TOOLS();
    support::scratch dir;
    const std::string out = dir.path("out"), preview = dir.path("preview");
    const auto result = run_romtone_sounds(run_args({"--rate", "8000", "--preview", preview}, out));
    ASSERT_EQ(result.status, 0) << result.out;
    // One line a sound says what was done.
    EXPECT_EQ(support::lines_of(result.out).size(), std::size(made_sounds)) << result.out;
    EXPECT_NE(result.out.find("2 channels mixed into one, 44100 Hz resampled to 8000 Hz, dithered to 8 bits"),
              std::string::npos)
        << result.out;

    support::write_file(out + "/main.c", printer);
    std::vector<std::string> compile = {"-std=c99", "-Wall", "-Wextra", "-Werror", "-o", dir.path("print"), out + "/main.c",
                                        out + "/sounds.c"};
    for (const made_sound& sound : made_sounds) compile.push_back(out + "/" + sound.id + ".c");
    const auto compiled = support::run(C_COMPILER, compile);
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    const auto printed = support::run(dir.path("print"), {});
    const std::vector<std::string> lines = support::lines_of(printed.out);
    ASSERT_EQ(lines.size(), std::size(made_sounds)) << printed.out;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(made_sounds[i].id);
        const auto info = interop::tool({"python3", WAVE_UTIL, "info", preview + "/" + made_sounds[i].id + ".wav"});
        const auto values = interop::tool({"python3", WAVE_UTIL, "values", preview + "/" + made_sounds[i].id + ".wav"});
        // 8-bit mono at 8000 Hz, holding what the array holds.
        EXPECT_EQ(info.out.substr(0, 9), "1 1 8000 ");
        EXPECT_EQ(lines[i], "8000 " + support::lines_of(values.out).at(0));
    }
}

// In IMA ADPCM the sounds are shaped to 16 bits for the encoder, and fitted by the
// codec's bytes: the arrays together take at most the budget, and compile.
TEST(SoundsShaped, InIMAADPCMTheFitCountsTheCodecsBytes)
{
    REQUIRE_SHAPING_TOOLS();
    support::scratch dir;
    const std::string out = dir.path("out");
    const auto result = run_romtone_sounds(run_args({"--codec", "ima", "--fit", "12000"}, out));
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_NE(result.out.find("dithered to 16 bits"), std::string::npos) << result.out;
    support::write_file(out + "/main.c", "#include <stdio.h>\n#include \"sounds.h\"\n"
                                         "int main(void)\n{\n    unsigned long bytes = 0;\n    unsigned i;\n"
                                         "    for (i = 0; i < sounds_count; ++i) bytes += *sounds[i].length;\n"
                                         "    printf(\"%lu\\n\", bytes);\n    return 0;\n}\n");
    std::vector<std::string> compile = {"-std=c99", "-Wall", "-Wextra", "-Werror", "-o", dir.path("bytes"), out + "/main.c",
                                        out + "/sounds.c"};
    for (const made_sound& sound : made_sounds) compile.push_back(out + "/" + sound.id + ".c");
    const auto compiled = support::run(C_COMPILER, compile);
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    const long bytes = std::stol(support::run(dir.path("bytes"), {}).out);
    EXPECT_LE(bytes, 12000);
    EXPECT_GT(bytes, 11000);
}

TEST(SoundsShaped, TwoRunsGiveTheSameBytes)
{
    REQUIRE_SHAPING_TOOLS();
    support::scratch dir;
    for (const char* run : {"one", "two"}) {
        const auto result = run_romtone_sounds(run_args({"--fit", "40000", "--preview", dir.path(run) + "/preview"},
                                                        dir.path(run) + "/out"));
        ASSERT_EQ(result.status, 0) << result.out;
    }
    for (const char* folder : {"out", "preview"}) {
        const auto names = support::entries_of(dir.path("one/") + folder);
        ASSERT_EQ(names, support::entries_of(dir.path("two/") + folder));
        for (const std::string& name : names)
            EXPECT_EQ(read_file(dir.path("one/") + folder + "/" + name), read_file(dir.path("two/") + folder + "/" + name))
                << name;
    }
}

// A 16-bit mono file romtone converts: byte for byte romtone's text, also under
// options that leave its values as they are, and its preview romtone's values.
TEST(SoundsShaped, AFileRomtoneConvertsIsRomtonesText)
{
    REQUIRE_SHAPING_TOOLS();
    support::scratch dir;
    ASSERT_EQ(interop::shell_in(dir, "sox -n -r 11025 -c 1 -b 16 voice.wav synth 0.3 sine 300 gain -6").status, 0);
    ASSERT_EQ(support::run_romtone({dir.path("voice.wav")}).status, 0);
    std::string text = read_file(dir.path("voice.wav.txt"));
    text.replace(text.find("samplewave"), 10, "voice_wav");
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--no-dither", "--fit", "100000"},
                                                     {"--rate", "11025", "--preview", dir.path("preview")}}) {
        const std::string out = dir.path("out");
        std::filesystem::remove_all(support::fs_path(out));
        std::vector<std::string> args = options;
        args.insert(args.end(), {out, dir.path("voice.wav")});
        const auto result = run_romtone_sounds(args);
        ASSERT_EQ(result.status, 0) << result.out;
        EXPECT_EQ(result.out.find("voice.wav:"), std::string::npos) << result.out;
        EXPECT_NE(read_file(out + "/voice_wav.c").find(text), std::string::npos) << options.size();
    }
    const auto preview = interop::tool({"python3", WAVE_UTIL, "values", dir.path("preview/voice_wav.wav")});
    const auto romtone = interop::tool({"python3", WAVE_UTIL, "text_values", dir.path("voice.wav.txt")});
    EXPECT_EQ(preview.out, romtone.out);
}

// How a line of format begins for the sound path: up to its last %s.
std::string line_start(const char* format, const std::string& path)
{
    std::string line(std::snprintf(nullptr, 0, format, path.c_str(), ""), '\0');
    std::snprintf(line.data(), line.size() + 1, format, path.c_str(), "");
    return line.substr(0, line.size() - 1);
}

// An MP3 with bytes of its middle overwritten: libmpg123, under libsndfile, prints its
// notes on standard error as it looks for the next frame, and gives up past 1024 bytes
// of none. Its lines never reach the terminal as it printed them: a run that reads
// the sound drops them, and one that fails says the last of them as its own lines on
// the sound.
TEST(SoundsShaped, ABrokenMp3GivesRomtoneSoundsLinesAlone)
{
    REQUIRE_SHAPING_TOOLS();
    const std::string mp3 = read_file(sounds_folder().path("mp3.mp3"));
    const struct {
        const char* name;
        size_t junk;  // the bytes of 0x55 over the middle of the file
        int status;
    } cases[] = {{"resynced", 400, 0}, {"given_up", 2048, 1}};
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        const support::scratch dir;
        const std::string path = dir.path(std::string(broken.name) + ".mp3");
        ASSERT_GT(mp3.size(), 4 * broken.junk);
        std::string bytes = mp3;
        bytes.replace(bytes.size() / 2, broken.junk, broken.junk, '\x55');
        support::write_file(path, bytes);
        const auto result = run_romtone_sounds({dir.path("out"), "s=" + path});
        EXPECT_EQ(result.status, broken.status) << result.out;
        // What was done on standard output; a failure's lines alone on standard error.
        EXPECT_EQ((broken.status == 0 ? result.err : result.out), "");
        const std::vector<std::string> lines = support::lines_of(broken.status == 0 ? result.out : result.err);
        ASSERT_FALSE(lines.empty());
        if (broken.status == 0) {
            EXPECT_EQ(lines.size(), 1u) << result.out;
            EXPECT_EQ(lines[0].rfind(path + ": MPEG", 0), 0u) << result.out;
            continue;
        }
        EXPECT_EQ(lines[0].rfind(line_start(sounds_shaping_failed, path), 0), 0u) << result.out;
        EXPECT_GE(lines.size(), 2u) << result.out;
        EXPECT_LE(lines.size(), 1 + sound_said_lines) << result.out;
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(line_start(sounds_decoder_said, path), 0), 0u) << result.out;
            EXPECT_NE(lines[i].back(), ' ') << result.out;
        }
        EXPECT_NE(lines.back().find("error: "), std::string::npos) << result.out;
    }
}

}  // namespace
