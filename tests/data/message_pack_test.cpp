/*
 * Tests how PackValue, PackArray and PackMap turn into MessagePack bytes and back, and how they
 * behave as containers. The encoding tables hold hexadecimal text and check both directions, so a
 * row fixes the family of bytes chosen for a value. Further tests cover damaged input and the
 * bound on values, then equality, sharing, copying and conversion.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "data/pack_array.h"
#include "data/pack_map.h"
#include "data/pack_reader.h"
#include "tests/data/codec_checks.h"

namespace pipfort {

// GoogleTest finds this by argument-dependent lookup, which does not see into an unnamed
// namespace, so it has to stay outside the one below.
void PrintTo(const PackValue& value, std::ostream* out) {
    *out << value.ToString();
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

PackValue Parse(const std::string& hex) {
    return PackValue::ParseFromBytes(Hex(hex));
}

PackMap MapOf(std::initializer_list<PackMap::Pair> pairs) {
    PackMap map;
    for (const auto& [key, value] : pairs) map.Add(key, value);
    return map;
}

// The keys are distinct, so the map holds exactly `size` entries.
PackMap MapOfSize(int size) {
    PackMap map;
    for (int i = 0; i < size; ++i) map.Set(std::to_string(i), i % 2);
    return map;
}

// The number picks the shortest form: 127 fits in one byte, 128 needs CC, and 2^32, past four
// unsigned bytes, goes to the signed D3. Below zero, -32 is the last to fit in one byte.
TEST(MessagePack, ScalarsTakeTheseBytesAndReadBack) {
    const std::pair<Value, const char*> cases[] = {
        {nullptr, "C0"},
        {false, "C2"},
        {true, "C3"},
        {127, "7F"},
        {128, "CC 80"},
        {255, "CC FF"},
        {256, "CD 01 00"},
        {65536, "CE 00 01 00 00"},
        {int64_t{0xFFFFFFFF}, "CE FF FF FF FF"},
        {int64_t{1} << 32, "D3 00 00 00 01 00 00 00 00"},
        {-32, "E0"},
        {-33, "D0 DF"},
        {-128, "D0 80"},
        {-129, "D1 FF 7F"},
        {-32769, "D2 FF FF 7F FF"},
        {INT32_MIN, "D2 80 00 00 00"},
        {int64_t{INT32_MIN} - 1, "D3 FF FF FF FF 7F FF FF FF"},
        {1.5f, "CA 3F C0 00 00"},
        {1.5, "CB 3F F8 00 00 00 00 00 00"},
        {"я", "A2 D1 8F"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(PackValue::From(value).EncodeToBytes(), Hex(hex));
        EXPECT_EQ(Parse(hex).Value(), value);
    }
    // An 8-bit unsigned 1 takes the full 64-bit form, whereas small ints shrink to one byte.
    EXPECT_EQ(PackValue::From(uint8_t{1}).EncodeToBytes(), Hex("CF 00 00 00 00 00 00 00 01"));
    EXPECT_EQ(Parse("CF FF FF FF FF FF FF FF FF").To<uint64_t>(), UINT64_MAX);
}

// Lengths count UTF-8 bytes: 16 letters `я` make 32, one more than the short string form holds,
// hence D9 20.
TEST(MessagePack, SizeChoosesTheFamily) {
    const std::pair<PackValue, const char*> cases[] = {
        {std::string(31, 'x'), "BF"},
        {Repeated("я", 16), "D9 20"},
        {std::string(256, 'x'), "DA 01 00"},
        {std::string(65536, 'x'), "DB 00 01 00 00"},
        {PackValue::From(Bytes()), "C4 00"},
        {PackValue::From(Bytes(256)), "C5 01 00"},
        {PackValue::From(Bytes(65536)), "C6 00 01 00 00"},
        {PackValue::From(std::vector<int>(15)), "9F"},
        {PackValue::From(std::vector<int>(16)), "DC 00 10"},
        {PackValue::From(std::vector<int>(65536)), "DD 00 01 00 00"},
        {MapOfSize(15), "8F"},
        {MapOfSize(16), "DE 00 10"},
        {MapOfSize(65536), "DF 00 01 00 00"},
    };
    for (const auto& [value, header] : cases) {
        const Bytes bytes = value.EncodeToBytes();
        EXPECT_TRUE(AsText(bytes).starts_with(AsText(Hex(header)))) << header;
        // Writing the parsed value again gives the same bytes only if a map keeps its order.
        EXPECT_TRUE(PackValue::ParseFromBytes(bytes).EncodeToBytes() == bytes) << header;
    }
}

TEST(MessagePack, ReadsOneValueAndRepairsItsText) {
    const Bytes bytes = Hex("81 01 91 A2 78 FF C3");
    ByteSpan stream = bytes;
    // [1] looks up the map's key, the number 1, and [0] is a place in the array. FF is not valid
    // UTF-8 and becomes the replacement character. The span is moved on to C3, the first byte
    // after the value.
    EXPECT_EQ(PackValue::ParseFromStream(stream)[1][0], "x\uFFFD");
    EXPECT_THAT(stream, ElementsAre(0xC3));
}

// The rows with FF FF FF FF claim about four billion bytes or elements and carry none, so they
// must end as cut-off input. 05 and CC 05 are two spellings of the key 5, which the map refuses as
// a repeat.
TEST(MessagePack, RefusesBadBytes) {
    const char* const ended = "Stream ended but expecting more data.";
    const std::pair<std::string, const char*> cases[] = {
        {"", ended},
        {"CD 01", ended},
        {"D9 0A 61 62 63", ended},
        {"C6 FF FF FF FF", ended},
        {"DB FF FF FF FF", ended},
        {"DD FF FF FF FF", ended},
        {"DF FF FF FF FF", ended},
        {"C1", "No family"},
        {"C7 00 00", "No family"},
        {"91 D4 00 00", "No family"},
        {"82 A1 61 C0 A1 61 C3", "The map already has"},
        {"82 05 C0 CC 05 C0", "The map already has"},
        {Repeated("91 ", 100'000), "Nesting is too deep"},
        {Repeated("81 ", 100'000), "Nesting is too deep"},
    };
    for (const auto& [hex, message] : cases) {
        EXPECT_THAT(FailureOf([&hex = hex] { Parse(hex); }), StartsWith(message)) << hex.substr(0, 30);
    }
}

// One byte may stand for a value, and a value costs some hundreds of bytes once read.
TEST(MessagePack, ReadsNoMoreValuesThanItsBound) {
    constexpr auto kBound = static_cast<std::uint32_t>(msgpack::Reader::kMaxValues);
    // Writes the count with its high byte first and then every element, so the input cannot fail
    // as cut off.
    const auto arrayOf = [](std::uint32_t count, std::uint8_t element) {
        Bytes bytes{0xDD, static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
                    static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
        bytes.resize(bytes.size() + count, element);
        return bytes;
    };
    // The array itself counts as a value, so kBound - 1 elements reach the bound exactly and one
    // more passes it. C0 is null and 80 an empty map.
    for (const std::uint8_t element : {0xC0, 0x80}) {
        EXPECT_EQ(PackValue::ParseFromBytes(arrayOf(kBound - 1, element)).AsArray().Count(), kBound - 1);
        EXPECT_EQ(FailureOf([&] { PackValue::ParseFromBytes(arrayOf(kBound, element)); }),
                  fmt::format("More than {} values in one MessagePack value.", kBound));
    }
}

// Integers compare by number, not by the type they came from, yet -1 and UINT64_MAX differ though
// their bits agree. NaNs of either sign are equal, as are both zeros, and maps ignore order, so
// the hash must even out these differences too.
TEST(PackValue, EqualValuesHashAlike) {
    const struct {
        PackValue first;
        PackValue second;
        bool equal;
    } cases[] = {
        {7, PackValue::From(uint16_t{7}), true},
        {-1, PackValue::From(UINT64_MAX), false},
        {1, PackValue::From(1.f), false},
        {PackValue::From(1.f), PackValue::From(1.0), false},
        {PackValue::From(NAN), PackValue::From(-NAN), true},
        {PackValue::From(0.0), PackValue::From(-0.0), true},
        {PackValue::Null(), PackValue::Null(), true},
        {PackValue::Null(), "", false},
        {PackArray({1, "x"}), PackArray({1, "x"}), true},
        {PackArray({1, "x"}), PackArray({"x", 1}), false},
        {MapOf({{"a", 1}, {"b", 2}}), MapOf({{"b", 2}, {"a", 1}}), true},
        {MapOf({{"a", 1}}), MapOf({{"a", 2}}), false},
        {PackMap(), PackArray(), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(row.first == row.second, row.equal);
        EXPECT_TRUE(!row.equal || row.first.GetHashCode() == row.second.GetHashCode());
    }
}

TEST(PackValue, ContainersAreSharedAndKeepTheirOrder) {
    PackArray array({1, 2});
    PackMap map = MapOf({{"gone", 0}, {"t", "old"}, {"data", array}});
    map.Set("id", PackValue::Null());
    EXPECT_TRUE(map.Remove("gone"));
    map.Set("t", "chat");
    // The map shares this array, so changes made after it went in show in the map's text: 1,2
    // gains True, loses one element and has its first replaced by x.
    array.Insert(2, PackValue::From(true));
    EXPECT_TRUE(array.Remove(1));
    array.Set(0, "x");
    EXPECT_EQ(map.ToString(), "t:chat,data:x,True,id:null");

    EXPECT_THROW(map["gone"], DataError);
    EXPECT_THROW(array[2], DataError);
    EXPECT_EQ(FailureOf([&] { map["t"][0]; }), "Array indexor not supported in this context.");
    EXPECT_EQ(FailureOf([&] { array["t"]; }), "Map indexor not supported in this context.");
}

TEST(PackValue, ContainersCopyOnlyIntoEnoughRoom) {
    const PackArray array({1, 2});
    PackValue::Elements elements(3);
    // From index 1 the two elements fill the three places exactly; from 2 there is room for one,
    // and 4 lies past the end.
    array.CopyTo(elements, 1);
    EXPECT_EQ(elements, (PackValue::Elements{PackValue::Null(), 1, 2}));
    EXPECT_THROW(array.CopyTo(elements, 2), DataError);
    EXPECT_THROW(array.CopyTo(elements, 4), DataError);

    PackMap map;
    map.Add(PackMap::Pair("a", 1));
    std::vector<PackMap::Pair> pairs(1);
    EXPECT_THROW(map.CopyTo(pairs, 1), DataError);
    map.CopyTo(pairs, 0);
    // Removal by pair needs the value to match too, so `a` with 2 leaves `a` with 1 in place.
    EXPECT_FALSE(map.Remove(PackMap::Pair("a", 2)));
    EXPECT_TRUE(map.Remove(pairs.front()));
    EXPECT_EQ(map.Count(), 0);
}

// Text converts to a number only if it spells one, and the target must be able to hold the value:
// -1 has no unsigned form and null no int. ToArray converts element by element, so 1 and "2" both
// come out as ints.
TEST(PackValue, ConvertsOrThrows) {
    EXPECT_EQ(PackValue(42).To<std::string>(), "42");
    EXPECT_EQ(PackValue("12").To<int>(), 12);
    EXPECT_THAT(PackArray({1, "2"}).ToArray<int>(), ElementsAre(1, 2));
    EXPECT_THROW(PackValue("x").To<int>(), DataError);
    EXPECT_THROW(PackValue(-1).To<uint64_t>(), DataError);
    EXPECT_THROW(PackValue::Null().To<int>(), DataError);
    EXPECT_THROW(PackMap().To<std::string>(), DataError);
    EXPECT_THAT(FailureOf([] { PackValue("x").ToArray<int>(); }), HasSubstr("PackValue type String into"));
    EXPECT_THAT(FailureOf([] { PackValue::From(MakeRecord()); }),
                HasSubstr("unsupported type: ExpandoObject"));
}

}  // namespace
}  // namespace pipfort
