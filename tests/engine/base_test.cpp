/*
 * Pins down what the helpers for numbers, texts, random numbers, options and preferences do at the
 * edges of their input. Random and Preferences keep state between calls, so their tests begin with
 * Seed and Open.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/base/command_line.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/runtime/preferences.h"
#include "engine/runtime/random.h"

namespace pipfort {
namespace {

TEST(Numbers, HalvesGoToTheEvenNeighbourAndNothingOverflows) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    // Both values are exact in binary and so are true ties: 0.125 goes down to the even 2, 0.375
    // up to the even 8.
    EXPECT_EQ(FormatDecimal(0.125, 2), "0.12");
    EXPECT_EQ(FormatDecimal(0.375, 2), "0.38");
    EXPECT_EQ(FormatDecimal(100, 2), "100");
    EXPECT_EQ(FormatDecimal(-0.001, 2), "0");
    // The length has to follow the rounding: 9.4 takes one character, but 9.5 becomes 10 and takes
    // two.
    for (const double value : {0.0, -0.4, 0.5, 1.5, 9.4, 9.5, -9.6, 99.5, 1e6 - 0.5, 123456789012345.0, 1e15,
                               -1e20, std::nan("")}) {
        EXPECT_EQ(WholeNumberLength(value), FormatDecimal(value, 0).size()) << value;
    }
    // 3725 seconds are 1:02:05, and the hours are dropped. 90060 seconds are a day, an hour and a
    // minute, and the day is dropped.
    EXPECT_EQ(FormatMinutesSeconds(3725), "02:05");
    EXPECT_EQ(FormatHoursMinutesSeconds(90060), "01:01:00");
}

TEST(Numbers, OnlyAWholeTextParses) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    for (const char* bad : {"", "1.0", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Texts, CountUtf16UnitsAndSurviveBadBytes) {
    // One unit each for the two letters and a surrogate pair for the emoji.
    EXPECT_EQ(Utf16Length("aЖ😀"), 4u);
    EXPECT_EQ(ToUtf8(ToUtf16("aЖ😀")), "aЖ😀");
    EXPECT_EQ(RepairUtf8("a\xFF\xD0"), "a��");
    EXPECT_EQ(Unescape(R"(a\n\u0416\x41\"\\)"), "a\nЖA\"\\");
    EXPECT_FALSE(Unescape("a\\"));
    EXPECT_FALSE(Unescape("\\u12g4"));
}

TEST(Texts, AnArgumentIsNeverExpandedAgain) {
    // The first argument is itself a placeholder and stays as text. A placeholder without an
    // argument and a lone brace stay too.
    EXPECT_EQ(FormatText("{1} {0} {2} {", "{1}", 7), "7 {1} {2} {");
}

TEST(RandomSource, ExcludesTheTopOfAnIntegerRange) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(2, 5));
    EXPECT_THAT(seen, testing::ElementsAre(2, 3, 4));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(CommandLineOptions, RefuseWhatTheProgramDoesNotKnow) {
    const ProgramDescription program{"p", "", {{"port", "N", ""}}};
    EXPECT_EQ(CommandLine(program, {"--port", "80"}).Integer("port", 0, 0, 100), 80);
    EXPECT_THROW(CommandLine(program, {"--port", "800"}).Integer("port", 0, 0, 100), std::runtime_error);
    EXPECT_THROW(CommandLine(program, {"--port"}), std::runtime_error);
    EXPECT_THROW(CommandLine(program, {"--prot", "80"}), std::runtime_error);
}

TEST(PreferenceStore, PersistsAndSetsAnUnreadableFileAside) {
    std::string folder = testing::TempDir() + "preferences-XXXXXX";
    // The call to mkdtemp fills in the name within folder itself, which the cleanup at the end
    // relies on.
    const std::string file = mkdtemp(folder.data()) + std::string("/preferences.json");
    Preferences::Open(file);
    Preferences::SetInt("count", 3);
    Preferences::SetString("name", "Жора");
    Preferences::Save();

    // Opening again makes the values come from the file rather than from memory.
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Жора");
    // A string asked for as an integer gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);

    WriteFileAtomically(file, "{\"count\": ");
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("count"));
    Preferences::SetInt("count", 1);
    Preferences::Save();
    // The broken text survives beside the new file, even after a save.
    EXPECT_EQ(ReadFile(file + ".unreadable"), "{\"count\": ");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pipfort
