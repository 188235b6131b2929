/*
 * Tests the Haxe serialisation format in both directions: exact texts for the writer, then reading
 * back, malformed texts and limits for the reader. Strings and objects are numbered separately in
 * the order they are met, and `R` and `r` point back to those numbers, so the order of the parts
 * in a text matters. Bad text ends in a DataError, whose message the tables compare whole.
 */
#include <bit>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/haxe_serializer.h"
#include "data/haxe_unserializer.h"
#include "data/haxe_values.h"
#include "tests/data/codec_checks.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Lists that each hold `copies` references to the list before, after `first`.
std::string ReferenceChain(std::string_view first, int links, int copies) {
    // Object 0 is the outer list and object 1 the one around `first`, so link i points at object
    // i, the list just before it. With `z`, two links and two copies the text is
    // aazhar1r1har2r2hh.
    std::string text = fmt::format("aa{}h", first);
    for (int i = 1; i <= links; ++i) text += 'a' + Repeated(fmt::format("r{}", i), copies) + 'h';
    return text + 'h';
}

// A string's length counts its escaped characters: the five of `я +%~` become 16. A string met
// before is written as `R` and its number; in the second row `a` is 0 and `b` is 1.
TEST(Haxe, WritesTheseTextsAndReadsThemBack) {
    const std::pair<Value, const char*> cases[] = {
        {MakeRecord({{"messageType", "kit/user.ping"}, {"_requestID", 3}}),
         "oy11:messageTypey15:kit%2Fuser.pingy10:_requestIDi3g"},
        {MakeRecord({{"a", MakeRecord({{"b", "a"}, {"a", "b"}})}}), "oy1:aoy1:bR0R0R1gg"},
        {MakeList({nullptr, nullptr, true, false, MakeRecord(), MakeList()}), "anntfogahh"},
        {MakeList({0, int64_t{0}, -5, INT32_MIN}), "azi0i-5i-2147483648h"},
        {MakeList({0.1f, 1e20f, -2.5, NAN, -INFINITY, INFINITY}), "ad0.1d1E+20d-2.5kmph"},
        {MakeList({"я +%~", "", 'c'}), "ay16:%D1%8F%20%2B%25~y0:y1:ch"},
        {std::make_shared<Bytes>(Hex("FB FF")), "s4:+/8="},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(HaxeSerializer::Run(value), text);
        // Compared as text, since doubles come back as floats and so as another kind.
        EXPECT_EQ(HaxeUnserializer::Run(text).ToString(), value.ToString());
    }
    EXPECT_THROW(HaxeSerializer::Run(std::make_shared<ValueObject>()), DataError);
}

TEST(Haxe, NumbersAreWrittenWithTheDigitsThatTellThemApart) {
    const std::pair<Value, const char*> written[] = {
        {16777216.0f, "d16777216"},
        {0.30000000000000004, "d0.30000000000000004"},
        {-0.0f, "d-0"},
        {-0.0, "d-0"},
        {1e-7f, "d1E-07"},
        // Out in full from a hundred-thousandth to the last power that the type's digits span.
        {100000.0f, "d100000"},
        {0.0001f, "d0.0001"},
        {1.5e-5f, "d0.000015"},
        {1e-5, "d0.00001"},
        {1e-6, "d1E-06"},
        {1e6f, "d1000000"},
        {1e7f, "d1E+07"},
        {-1e14, "d-100000000000000"},
        {1e15, "d1E+15"},
        {std::numeric_limits<double>::max(), "d1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "d5E-324"},
    };
    // 1e6f is written in full and 1e7f with an exponent, and doubles change between 1e14 and 1e15.
    // 16777216 stays in full, because it needs all eight of its digits.
    for (const auto& [value, text] : written) EXPECT_EQ(HaxeSerializer::Run(value), text);

    const float floats[] = {16777216,
                            0.1f,
                            1.5e-5f,
                            1e6f,
                            std::nextafter(1.0f, 2.0f),
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (const float number : floats) {
        // The list's closing `h` ends the digits; a bare `i5` at the end of the text is refused
        // further down.
        const List back = HaxeUnserializer::Run(HaxeSerializer::Run(MakeList({number}))).AsList();
        ASSERT_TRUE(back->at(0).Is<float>()) << number;
        // Bits are compared because == would take -0 for 0.
        EXPECT_EQ(std::bit_cast<uint32_t>(*back->at(0).If<float>()), std::bit_cast<uint32_t>(number))
            << number;
    }
}

// The other end writes doubles, which are read as floats.
TEST(Haxe, DoublesBeyondTheRangeOfAFloatReadAsItsEnds) {
    // 3.5E+38 lies just past the largest float, about 3.4E+38, and becomes infinity. 1E-50 is too
    // small for a float and becomes a zero that keeps its sign.
    const List list = HaxeUnserializer::Run("ad3.5E+38d-1e39d1E-50d-1E-50d1.7976931348623157E+308h").AsList();
    std::vector<float> values;
    std::vector<bool> negative;
    for (const Value& value : *list) {
        values.push_back(value.To<float>().value_or(NAN));
        negative.push_back(std::signbit(values.back()));
    }
    EXPECT_THAT(values, ElementsAre(INFINITY, -INFINITY, 0, 0, INFINITY));
    EXPECT_THAT(negative, ElementsAre(false, true, false, true, false));
}

// Lengths count UTF-16 units, so `я🎲` is 3 long. Escapes are decoded once, a broken one stays as
// it stands, and a lone byte E9 becomes the replacement character. An `i` without digits is 0, and
// 4294967297, which is 2^32 + 1, wraps to 1. A repeated key takes the later value in its first
// place, and text after the value is ignored.
TEST(Haxe, ReadsWhatItNeverWrites) {
    const std::pair<const char*, const char*> cases[] = {
        {"lnu2zh", "[null,null,null,0]"}, {"y5:%2541", R"("%41")"},
        {"y7:+%zz%e9", "\"+%zz\uFFFD\""}, {"ay3:я🎲zh", R"(["я🎲",0])"},
        {"aii4294967297h", "[0,1]"},      {"oy1:azy1:bzR0tg and more", R"({"a":true,"b":0})"},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(ExpandoObject::ConvertToJSONString(HaxeUnserializer::Run(text)), json);
    }
}

TEST(Haxe, EveryKindOfObjectIsCachedAndSharedByReference) {
    // The outer list is object 0, so `r1` to `r5` name the record, the two maps, the date and the
    // bytes in the order read. Even empty bytes take a number.
    const List list = HaxeUnserializer::Run("aogby1:kd0.1hq:-4thv2021-02-03 14:05:09s0:r1r2r3r4r5h").AsList();
    const std::vector<Value>& values = *list;
    ASSERT_EQ(values.size(), 10u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(values[i], values[i + 5]);
    EXPECT_THAT(values[1].AsObject<HaxeStringMap>()->entries, ElementsAre(Pair("k", 0.1f)));
    EXPECT_THAT(values[2].AsObject<HaxeIntMap>()->entries, ElementsAre(Pair(-4, true)));
    EXPECT_THAT(values[3].AsObject<HaxeDate>()->time, testing::FieldsAre(2021, 2, 3, 14, 5, 9));
}

TEST(Haxe, RefusesBadText) {
    const std::pair<std::string, const char*> cases[] = {
        {"c", "Invalid char c at position 0"},
        {"ay1:яю", "Invalid char ю at position 5"},
        {"aR0h", "Invalid string reference"},
        {"ay1:aR-1h", "Invalid string reference"},
        {"y5:ab", "Invalid string length"},
        {"y-1:a", "Invalid string length"},
        {"oy1:az", "Invalid object"},
        {"onzg", "Invalid key"},
        {"qzh", "Invalid IntHash format"},
        {"ar1h", "Invalid reference"},
        {"s9:AAAA", "Invalid bytes length"},
        {"s3:AAA", "Invalid Base64 text"},
        {"ad1/2h", "Invalid float"},
        {"v2021-02-30 00:00:00", "Invalid date"},
        {"v2021", "Invalid date"},
        {"xy4:oops", "The text holds an exception"},
        {"", "Unexpected end of the text"},
        {"i5", "Unexpected end of the text"},
        {"az", "Unexpected end of the text"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(FailureOf([&text = text] { HaxeUnserializer::Run(text); }), message) << text;
    }
}

// A reference counts as all that it leads to, in depth and in size: two copies at each of 40 links
// stand for some 2^40 zeros in a few hundred characters, and each `R0` counts the string's
// characters again. An object still being read cannot be referred to, which rules out cycles. The
// outer list counts too, so kMaxValues - 1 records fit and one more does not.
TEST(Haxe, ShortTextCannotStandForAnEndlessOrHugeValue) {
    const std::string longString = "y100000:" + std::string(100'000, 'x');
    const std::pair<std::string, const char*> cases[] = {
        {"oy1:ar0g", "Invalid reference"},
        {"aaar1hhh", "Invalid reference"},
        {Repeated("a", 100'000), "Nesting is too deep"},
        {Repeated("x", 100'000), "Nesting is too deep"},
        {ReferenceChain("", kMaxNestingDepth - 2, 1), "(succeeded)"},
        {ReferenceChain("", kMaxNestingDepth - 1, 1), "Nesting is too deep"},
        {"au2000000000h", "The value is too large"},
        {"aau250000hr1h", "The value is too large"},
        {'a' + Repeated("og", HaxeUnserializer::kMaxValues - 1) + 'h', "(succeeded)"},
        {'a' + Repeated("og", HaxeUnserializer::kMaxValues) + 'h', "The value is too large"},
        {ReferenceChain("z", 40, 2), "The value is too large"},
        {ReferenceChain(longString, 10, 2), "The value is too large"},
        {'a' + longString + Repeated("R0", 1000) + 'h', "The value is too large"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(FailureOf([&text = text] { HaxeUnserializer::Run(text); }), message) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace pipfort
