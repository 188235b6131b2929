/*
 * Checks that a frame, one flag byte followed by a payload, decodes to a whole record or to null,
 * and that encoding picks the flag by size. Decoded records are compared as JSON in the table and
 * by content in the round trip.
 */
#include "data/session_frame.h"

#include <gmock/gmock.h>

#include "data/compression.h"
#include "tests/data/codec_checks.h"

namespace pipfort {
namespace {

Bytes Frame(uint8_t flag, ByteSpan payload) {
    Bytes frame(payload.begin(), payload.end());
    frame.insert(frame.begin(), flag);
    return frame;
}

TEST(SessionFrame, DeliversOnlyWholeRecords) {
    // The cut-off zlib row lacks the last two bytes of its checksum. The last row inflates to two
    // bytes more than kMaxInflatedSize.
    const std::pair<Bytes, const char*> cases[] = {
        {Frame(0, AsBytes("og")), "{}"},
        {Frame(2, AsBytes("og")), "{}"},
        {Hex("01 78 9C CB 4F 07 00 01 47 00 D7"), "{}"},
        {Frame(0, AsBytes("oy1:ay1:\xFFg")), "{\"a\":\"\uFFFD\"}"},
        {Hex(""), "null"},
        {Hex("01"), "null"},
        {Hex("01 78 9C CB 4F 07 00 01 47"), "null"},
        {Frame(1, AsBytes("og")), "null"},
        {Frame(0, AsBytes("n")), "null"},
        {Frame(0, AsBytes("ah")), "null"},
        {Frame(0, AsBytes("oy1:a")), "null"},
        {Frame(1, ZlibCompress("og" + std::string(kMaxInflatedSize, ' '))), "null"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ExpandoObject::ConvertToJSONString(DecodeSessionFrame(row.first)), row.second)
            << "row " << &row - cases;
    }
}

TEST(SessionFrame, CompressesLargeRecordsOnly) {
    // Ten characters go out under flag 0, while 100,000 equal ones are compressed under flag 1.
    for (const auto& [size, flag] : {std::pair(10, 0), std::pair(100'000, 1)}) {
        const Record record = MakeRecord({{"text", std::string(size, 'x')}});
        const Bytes frame = EncodeSessionFrame(record);
        EXPECT_EQ(frame.front(), flag);
        EXPECT_TRUE(ExpandoObject::ContentEquals(DecodeSessionFrame(frame), record));
    }
}

}  // namespace
}  // namespace pipfort
