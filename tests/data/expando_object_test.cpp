/*
 * Pins down how a record keeps values of differing kinds under string keys, in order, and converts
 * them on reading. Records and lists are held through shared handles, so several tests turn on
 * whether a change or a comparison reaches the shared object or stops at the handle.
 */
#include "data/expando_object.h"

#include <cmath>

#include <gmock/gmock.h>

#include "tests/data/codec_checks.h"

namespace pipfort {
namespace {

using std::nullopt;
using testing::ElementsAre;

struct CountsDisposals : ValueObject {
    void Dispose() override { ++disposals; }
    int disposals = 0;
};

// Turns TryGetValue's flag and out-parameter into one optional; after a refusal, whatever is in
// `result` is dropped.
template <typename T>
std::optional<T> Read(const ExpandoObject& record) {
    T result{};
    return record.TryGetValue("key", result) ? std::optional(result) : nullopt;
}

// Halves round to the even neighbour, so 2.5 reads as 2 and 3.5 as 4. The range is judged after
// rounding: -2147483648.5 becomes INT32_MIN, while 2147483647.5 would become 2147483648 and is
// refused. Text reads as a bool only when it is a boolean word, so "1" is refused. A stored
// infinity reads as a float, but the text 1e60, which overflows one, does not.
TEST(ExpandoObject, TypedReadsConvertOrRefuse) {
    const struct {
        Value stored;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<bool> asBool;
        std::optional<std::string> asText;
    } cases[] = {
        {true, 1, 1.f, true, "True"},
        {0, 0, 0.f, false, "0"},
        {int64_t{1} << 31, nullopt, 2147483648.f, true, "2147483648"},
        {2.5f, 2, 2.5f, true, "2.5"},
        {3.5f, 4, 3.5f, true, "3.5"},
        {-2147483648.5, INT32_MIN, -2147483648.f, true, "-2147483648.5"},
        {2147483647.5, nullopt, 2147483648.f, true, "2147483647.5"},
        {1e20f, nullopt, 1e20f, true, "1E+20"},
        {-INFINITY, nullopt, -INFINITY, true, "-Infinity"},
        {" +12 ", 12, 12.f, nullopt, " +12 "},
        {"1", 1, 1.f, nullopt, "1"},
        {"-1,200.5e1", nullopt, -12005.f, nullopt, "-1,200.5e1"},
        {"1e-60", nullopt, 0.f, nullopt, "1e-60"},
        {"1e60", nullopt, nullopt, nullopt, "1e60"},
        {" TRUE ", nullopt, nullopt, true, " TRUE "},
        {"inf", nullopt, nullopt, nullopt, "inf"},
        {"", nullopt, nullopt, nullopt, ""},
        {nullptr, nullopt, nullopt, nullopt, ""},
        {MakeRecord(), nullopt, nullopt, nullopt, nullopt},
        {MakeList({1}), nullopt, nullopt, nullopt, nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.stored));
        const Record record = MakeRecord({{"key", row.stored}});
        EXPECT_EQ(Read<int>(*record), row.asInt);
        EXPECT_EQ(Read<float>(*record), row.asFloat);
        EXPECT_EQ(Read<bool>(*record), row.asBool);
        EXPECT_EQ(Read<std::string>(*record), row.asText);
    }
}

// A key that holds null gives an empty string or an empty optional, and the default only when the
// key is absent. An int has no empty value, so null and NaN both give the default.
TEST(ExpandoObject, StoredNullDiffersFromAbsentKey) {
    const Record record = MakeRecord({{"null", Record()}, {"nan", NAN}});
    EXPECT_TRUE(record->Get("null").IsNull());
    EXPECT_TRUE(record->Get("absent").IsNull());
    EXPECT_EQ(record->SafeGetString("null", "default"), "");
    EXPECT_EQ(record->SafeGetString("absent", "default"), "default");
    EXPECT_EQ(record->SafeGetValue<std::optional<std::string>>("null", "default"), nullopt);
    EXPECT_EQ(record->SafeGetValue<std::optional<std::string>>("absent", "default"), "default");
    EXPECT_EQ(record->SafeGetValue("null", 7), 7);
    EXPECT_EQ(record->SafeGetValue("nan", 7), 7);
}

TEST(ExpandoObject, KeepsOrderAndFindsKeysAtAnySize) {
    for (const int size : {3, 17, 100}) {
        ExpandoObject record;
        for (int i = size - 1; i >= 0; --i) record.Add(std::to_string(i), i);
        // Replacing a value keeps its place, so "1" still comes just before "0" at the end of the
        // copy.
        record.Set("1", "replaced");
        EXPECT_THROW(record.Add("1", 0), std::invalid_argument);
        EXPECT_TRUE(record.Remove("2"));
        EXPECT_FALSE(record.Remove("2"));

        const ExpandoObject copy = record;
        record.Clear();
        EXPECT_FALSE(record.ContainsKey("0"));
        ASSERT_EQ(copy.Count(), size - 1);
        EXPECT_THAT(std::vector(copy.end() - 2, copy.end()),
                    ElementsAre(testing::Pair("1", "replaced"), testing::Pair("0", 0)));
        // Find must return the address of the very entry that iteration visits, not of a copy.
        for (const auto& [key, value] : copy) EXPECT_EQ(copy.Find(key), &value);
    }
}

// Key order does not count, but kinds do: int 1 differs from float 1 and from a 64-bit 1. Lists
// inside a record compare by identity, so two separate empty ones differ. NaN equals NaN here.
TEST(ExpandoObject, ContentEqualsComparesKindsAndIdentities) {
    const List shared = MakeList();
    const struct {
        Record first;
        Record second;
        bool equal;
    } cases[] = {
        {nullptr, nullptr, true},
        {MakeRecord(), nullptr, false},
        {MakeRecord({{"a", 1}, {"b", "x"}}), MakeRecord({{"b", "x"}, {"a", 1}}), true},
        {MakeRecord({{"a", 1}}), MakeRecord({{"a", 1}, {"b", 2}}), false},
        {MakeRecord({{"a", 1}}), MakeRecord({{"a", 1.f}}), false},
        {MakeRecord({{"a", 1}}), MakeRecord({{"a", int64_t{1}}}), false},
        {MakeRecord({{"a", nullptr}}), MakeRecord({{"b", nullptr}}), false},
        {MakeRecord({{"a", NAN}}), MakeRecord({{"a", NAN}}), true},
        {MakeRecord({{"a", shared}}), MakeRecord({{"a", shared}}), true},
        {MakeRecord({{"a", shared}}), MakeRecord({{"a", MakeList()}}), false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ExpandoObject::ContentEquals(row.first, row.second), row.equal) << "row " << &row - cases;
    }
}

TEST(ExpandoObject, DisposeReachesNestedRecordsButNotIntoLists) {
    const auto object = std::make_shared<CountsDisposals>();
    const Record nested = MakeRecord({{"object", object}});
    const Record listed = MakeRecord({{"a", 1}});
    const Record record = MakeRecord({{"nested", nested}, {"list", MakeList({listed})}});
    record->Dispose();
    EXPECT_EQ(record->Count(), 0);
    EXPECT_EQ(nested->Count(), 0);
    EXPECT_EQ(object->disposals, 1);
    EXPECT_EQ(listed->Count(), 1);
}

TEST(Value, CanBeAssignedFromInsideItself) {
    const std::string text(100, 'x');
    Value value = MakeRecord({{"inner", text}});
    const Value& inner = value.AsRecord()->Get("inner");
    // `inner` lives in the record that `value` alone keeps alive, so the assignment must take the
    // new content before it lets go of the old.
    value = inner;
    EXPECT_EQ(value, text);
}

}  // namespace
}  // namespace pipfort
