/*
 * Tests the JSON writer and both modes of the reader. The writer has its own forms for some
 * values, so its output is compared with fixed texts. The reader's results are compared with
 * values or with the writer's text, and its errors by message and position. ParseJson is strict
 * unless told otherwise.
 */
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/json_decoder.h"
#include "tests/data/codec_checks.h"

namespace pipfort {
namespace {

using testing::HasSubstr;

constexpr bool kStrict = true;
constexpr bool kLenient = false;

Value ParseJson(std::string_view text, bool strict = kStrict) {
    return JSONDecoder(text, strict).getValue();
}

// Floats are written with up to 7 significant digits and doubles with up to 15, so 12345678.f is
// rounded and 1e15 turns to an exponent. Bytes become a list of numbers, and a plain ValueObject
// becomes null.
TEST(JsonWriter, WritesItsDialect) {
    const std::pair<Value, const char*> cases[] = {
        {MakeRecord({{"a", 1}, {"params", MakeList({true, nullptr})}, {"e", MakeRecord()}}),
         R"({"a":1,"param":[true,null],"e":{}})"},
        {"a\"b", R"("a\\\"b")"},
        {"a\\b\nя", "\"a\\\\b\nя\""},
        {'x', R"("x")"},
        {std::make_shared<ValueObject>(), "null"},
        {std::make_shared<Bytes>(Bytes{1, 255}), "[1,255]"},
        {MakeList({0.1f, 1e20f, 1234567.f, 12345678.f, 0.0001f, 0.00001f}),
         "[0.1,1e+20,1234567,1.234568e+07,0.0001,1e-05]"},
        {MakeList({1.0 / 3, 1e14, 1e15, NAN, -INFINITY}),
         "[0.333333333333333,100000000000000,1e+15,nan,-infinity]"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ExpandoObject::ConvertToJSONString(value), text);
}

// A whole number takes int, then 64 bits, then float: 2147483648 is the first to need 64 bits and
// 9223372036854775808 the first past them. A fraction or an exponent gives a float, even in 1.0.
// The escapes `\q` and `\b` keep their backslash, and comments are skipped even in strict mode.
TEST(JsonReader, ReadsScalarsAsTheNarrowestKind) {
    const std::pair<const char*, Value> cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", int64_t{2147483648}},
        {"9223372036854775808", 9223372036854775808.f},
        {"1.0", 1.f},
        {"1e2", 100.f},
        {"1e-40", 1e-40f},
        {"1000e-99999999999999999999", 0.f},
        {"false", false},
        {R"("\"\/\\\n\r\t")", "\"/\\\n\r\t"},
        {R"("a\qb\b")", "a\\qb\\b"},
        {R"("\u00e9\uD83C\udfb2я")", "é🎲я"},
        {"// note\n /**/ /* * / **/ null //", nullptr},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseJson(text), value) << text;
}

TEST(JsonReader, RepeatedKeyKeepsItsFirstPlace) {
    EXPECT_EQ(ExpandoObject::FromJSONString(R"({"a": 1, "b": [{}, []], "a": 2})")->ToJSONString(),
              R"({"a":2,"b":[{},[]]})");
}

TEST(JsonReader, TopValueMustBeAnObjectOrNull) {
    EXPECT_EQ(ExpandoObject::FromJSONString("null"), nullptr);
    EXPECT_THROW(ExpandoObject::FromJSONString("[]"), DataError);
    EXPECT_THROW(ExpandoObject::FromJSONString("1"), DataError);
}

// Hex numbers fill 32 bits, so 0xFFFFFFFF reads as -1; in -0x10 the sign is applied to 16.
TEST(JsonReader, OnlyLenientModeAcceptsExtensions) {
    const struct {
        const char* text;
        const char* lenient;
        const char* strictError;
    } cases[] = {
        {"[,]", "[]", "Unexpected ,"},
        {"{,}", "{}", "Expecting string but found ,"},
        {"[1,]", "[1]", "Unexpected ]"},
        {R"({"a":1,})", R"({"a":1})", "Expecting string but found }"},
        {"[NaN,NAN]", "[nan,nan]", "Unexpected NaN"},
        {"[0x1F,0xFFFFFFFF,-0x10]", "[31,-1,-16]", "Unexpected x encountered"},
        {"{} 1", "{}", "Unexpected characters left in input stream!"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ExpandoObject::ConvertToJSONString(ParseJson(row.text, kLenient)), row.lenient);
        EXPECT_THAT(FailureOf([&] { ParseJson(row.text); }), HasSubstr(row.strictError));
    }
}

// The position is the number of UTF-16 units read so far, not the index of the faulty one: `я🎲`
// counts as three, which makes the `?` the eighth unit. The reader may have gone beyond the token
// it names, so `[,1]` reports 4, past its `]`. In a message null prints as nothing and true as
// True. All rows run in lenient mode, so these faults are refused there too.
TEST(JsonReader, ErrorsNameTheFaultAndItsPosition) {
    const struct {
        const char* text;
        const char* message;
        int position;
    } cases[] = {
        {"", "Unexpected end of input", 0},
        {R"({"a")", "Unexpected end of input", 4},
        {"[1", "Unexpected end of input", 2},
        {R"(["я🎲" ?])", "Unexpected ? encountered", 8},
        {"/*/", "Multi-line comment not closed", 3},
        {"/a", R"(Unexpected "a" encountered (expecting '/' or '*' ))", 2},
        {"trux ", "Expecting 'true' but found trux", 4},
        {"nu", "Expecting 'null' but found nu", 2},
        {"Nan", "Expecting 'nan' but found Nan", 3},
        {R"("a\)", "Unterminated string literal", 3},
        {R"("\u12g4")", " Excepted a hex digit, but found: g", 6},
        {"01", "A digit cannot immediately follow 0", 2},
        {"-a", "Expecting a digit", 2},
        {"1.", "Expecting a digit", 2},
        {"1e+", "Scientific notation number needs exponent value", 3},
        {"-1e39", "Number -Infinity is not valid!", 5},
        {"0x", R"(Number in hex format require at least one hex digit after "0x")", 2},
        {"0x123456789", "Number in hex format does not fit in 32 bits", 11},
        {"[,1]", "Leading commas are not supported. Expecting ']' but found 1", 4},
        {"{,true}", "Leading commas are not supported.  Expecting '}' but found True", 7},
        {"[1 null]", "Expecting ] or , but found ", 8},
        {R"({"a" 1})", "Expecting : but found 1", 7},
        {R"({"a":1 "b"})", "Expecting } or , but found b", 11},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FailureOf([&] { ParseJson(row.text, kLenient); }),
                  fmt::format("ExpandoObjectJSONParserError : {} at position: {} near \"{}\"", row.message,
                              row.position, row.text));
    }
}

TEST(JsonReader, DeepNestingIsAParseError) {
    // The bound is inclusive. Far beyond it the reader must throw before the nesting uses up the
    // call stack.
    EXPECT_NO_THROW(ParseJson(Repeated("[", kMaxNestingDepth) + Repeated("]", kMaxNestingDepth)));
    EXPECT_THROW(ParseJson(Repeated("[", 100'000)), JSONParseError);
    EXPECT_THROW(ParseJson(Repeated(R"({"a":)", 100'000)), JSONParseError);
}

}  // namespace
}  // namespace pipfort
