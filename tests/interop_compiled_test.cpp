// romtone's text compiled by real compilers: the host C compiler, strict as C99 and
// C89, and cross compilers for a microcontroller and for Windows, whose object file's
// section holds each value as one byte, in order.
#include <sstream>

#include <gtest/gtest.h>

#include "interop.h"
#include "support.h"

using interop::hex;
using interop::tool;
using support::expected_text;
using support::read_file;
using support::run;

namespace {

// gcc's -pedantic reports every value above 0x7f in the signed `char` array as an
// overflow, so the pedantic build is the one of a target whose char is unsigned.
struct c_flags {
    const char* name;
    const char* flags;
};

const c_flags c_flag_sets[] = {
    {"c99 signed char", "-std=c99 -Wall -Wextra -Werror"},
    {"c89 pedantic unsigned char", "-std=c89 -pedantic-errors -Wall -Wextra -Werror -funsigned-char"},
};

void PrintTo(const c_flags& f, std::ostream* os) { *os << f.flags; }

class CompiledOutput : public testing::TestWithParam<c_flags> {};

TEST_P(CompiledOutput, HoldsEveryByteValueInOrder)
{
    support::scratch dir;
    std::string data, expected;
    for (int i = 0; i < 257; ++i) {
        const int value = i < 256 ? i : 0x80;  // 257 values: every byte, and a last line of one
        data += char(value);
        expected += std::to_string(value) + ",";
    }
    support::wave_layout layout;
    layout.data = data;
    support::write_file(dir.path("sound.wav"), support::wave_bytes(layout));
    ASSERT_EQ(support::run_romtone({dir.path("sound.wav")}).status, 0);
    ASSERT_EQ(read_file(dir.path("sound.wav.txt")), expected_text(std::vector<uint8_t>(data.begin(), data.end())));

    support::write_file(dir.path("check.c"),
                        "#include <stdio.h>\n"
                        "#include \"sound.wav.txt\"\n"
                        "static const unsigned char expected[] = {" + expected + "};\n"
                        "int main(void)\n"
                        "{\n"
                        "    unsigned long i;\n"
                        "    printf(\"%lu\\n\", (unsigned long)sizeof samplewave);\n"
                        "    if (sizeof samplewave != sizeof expected) return 2;\n"
                        "    for (i = 0; i < sizeof expected; ++i)\n"
                        "        if ((unsigned char)samplewave[i] != expected[i]) return 1;\n"
                        "    return 0;\n"
                        "}\n");
    std::vector<std::string> args;
    std::istringstream flags(GetParam().flags);
    for (std::string flag; flags >> flag;) args.push_back(flag);
    args.insert(args.end(), {"-o", dir.path("check"), dir.path("check.c")});
    const auto compiled = run(C_COMPILER, args);
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "");

    const auto checked = run(dir.path("check"), {});
    EXPECT_EQ(checked.out, "257\n");
    EXPECT_EQ(checked.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, CompiledOutput, testing::ValuesIn(c_flag_sets), support::case_name());

// The text compiled for a microcontroller and for Windows by their cross compilers:
// the array's section of the object file holds each value as one byte, in order, and
// nothing else but the zeros that pad a section of a Windows object to its alignment.
struct target_compiler {
    const char* name;
    const char* compiler;
    const char* flags;
    const char* objcopy;
    const char* section;
};

const target_compiler target_compilers[] = {
    {"Cortex-M0", "arm-none-eabi-gcc", "-mcpu=cortex-m0 -mthumb -Os -std=c99 -pedantic-errors -Wall -Wextra -Werror",
     "arm-none-eabi-objcopy", ".rodata"},
    {"Windows x86-64", "x86_64-w64-mingw32-gcc", "-Os -std=c99 -pedantic-errors -Wall -Wextra -Werror -funsigned-char",
     "x86_64-w64-mingw32-objcopy", ".rdata"},
};

void PrintTo(const target_compiler& c, std::ostream* os) { *os << c.name; }

class CompiledForATarget : public testing::TestWithParam<target_compiler> {};

TEST_P(CompiledForATarget, TheArraySectionHoldsEveryByteValueInOrder)
{
    REQUIRE_TOOL(GetParam().compiler);
    support::scratch dir;
    std::string data;
    for (int i = 0; i < 257; ++i) data += char(i < 256 ? i : 0x80);
    support::wave_layout layout;
    layout.data = data;
    support::write_file(dir.path("sound.wav"), support::wave_bytes(layout));
    ASSERT_EQ(support::run_romtone({dir.path("sound.wav")}).status, 0);
    ASSERT_EQ(read_file(dir.path("sound.wav.txt")), expected_text(std::vector<uint8_t>(data.begin(), data.end())));

    support::write_file(dir.path("sound.c"), "#include \"sound.wav.txt\"\n");
    std::vector<std::string> args = {GetParam().compiler};
    std::istringstream flags(GetParam().flags);
    for (std::string flag; flags >> flag;) args.push_back(flag);
    args.insert(args.end(), {"-c", "-o", dir.path("sound.o"), dir.path("sound.c")});
    const auto compiled = tool(args);
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "");
    const auto copied = tool({GetParam().objcopy, "-O", "binary", "--only-section=" + std::string(GetParam().section),
                              dir.path("sound.o"), dir.path("section.bin")});
    ASSERT_EQ(copied.status, 0) << copied.err;
    const std::string section = read_file(dir.path("section.bin"));
    ASSERT_GE(section.size(), data.size());
    EXPECT_EQ(hex(section.substr(0, data.size())), hex(data));
    EXPECT_EQ(section.substr(data.size()), std::string(section.size() - data.size(), '\0'));
    EXPECT_LT(section.size() - data.size(), 32u);  // x86-64 aligns a large array to 32 bytes
}

INSTANTIATE_TEST_SUITE_P(Compilers, CompiledForATarget, testing::ValuesIn(target_compilers), support::case_name());

}  // namespace
