/*
 * Checks gzip and Base64 against fixed bytes as well as by round trips, and zlib by a round trip.
 * A decoder reports bad input through a result that tests as false.
 */
#include <gmock/gmock.h>

#include "data/base64.h"
#include "data/compression.h"
#include "tests/data/codec_checks.h"

namespace pipfort {
namespace {

TEST(Gzip, ReadsAStreamFromAnotherWriter) {
    EXPECT_EQ(GzipDecompress(Hex("1F 8B 08 00 00 00 00 00 00 03 4B C9 4C 4E 05 00 54 E2 0E A1 04 00 00 00")),
              "dice");
}

TEST(Gzip, WritesEachPieceAfreshWhateverCameBefore) {
    const Bytes dice = Hex("1F 8B 08 00 00 00 00 00 00 03 4B C9 4C 4E 05 00 54 E2 0E A1 04 00 00 00");
    EXPECT_EQ(GzipCompress("dice"), dice);
    EXPECT_EQ(ZlibDecompress(ZlibCompress("pips")), "pips");
    EXPECT_EQ(GzipDecompress(GzipCompress(Repeated("0123456789", 10'000))), Repeated("0123456789", 10'000));
    // The same input must give the same bytes after other pieces have gone through, so no state
    // may carry over between calls.
    EXPECT_EQ(GzipCompress("dice"), dice);
}

TEST(Gzip, UnpacksUpToTheBoundAndRefusesDamage) {
    const std::string content = Repeated("0123456789", 10'000);
    Bytes stream = GzipCompress(content);
    EXPECT_EQ(GzipDecompress(stream, content.size()), content);
    EXPECT_EQ(GzipDecompress(GzipCompress("")), "");

    // The bound is inclusive: 100,000 bytes fit a bound of 100,000 and fail one of 99,999.
    EXPECT_FALSE(GzipDecompress(stream, content.size() - 1));
    EXPECT_FALSE(GzipDecompress(ByteSpan(stream).first(stream.size() - 1)));
    EXPECT_FALSE(GzipDecompress(ZlibCompress(content)));
    // The header and the length stay whole here, so only the packed data or the checksum can show
    // the damage.
    stream[stream.size() / 2] ^= 1;
    EXPECT_FALSE(GzipDecompress(stream));
}

TEST(Base64, PadsAndChecksPadding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EncodeBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(DecodeBase64(encoded).value()), plain);
    }
    for (const char* bad : {"Zg", "Z===", "Zg=a", "Zm9v=", "Zm9%"}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace pipfort
