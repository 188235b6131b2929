/*
 * Sends relay messages through the encoder and back, then feeds the decoder damaged bytes that it
 * has to refuse. The first two tests share one payload, so a value added to it is covered both
 * whole and cut short. The remaining tests check how strictly a payload is read as typed values,
 * how server times behave at their wrap, and how the relay address follows from the game server's.
 */
#include "relay/wire.h"

#include <gmock/gmock.h>

#include "relay/client.h"

namespace pipfort::relay {
namespace {

enum class Colour { Red, Green };

// 0.1f and 0.1 differ once widened, so a float that came back as a double would be noticed, and
// the array within an array makes decoding recurse.
const Array kEveryType{
    Value(), true,          std::uint8_t{200},    std::numeric_limits<std::int32_t>::min(), 0.1f, 0.1,
    "кубик", Bytes{0, 255}, Array{1, Array{2.0f}}};

TEST(RelayWire, KeepsEveryValueWithItsExactType) {
    const auto decoded = wire::Decode(wire::Encode(wire::Event{2, -5, 39, kEveryType}));
    ASSERT_TRUE(decoded);
    const auto& event = std::get<wire::Event>(*decoded);
    EXPECT_EQ(std::tuple(event.sender, event.sentTime, event.code), std::tuple(2, -5, 39));
    EXPECT_TRUE(event.payload == Value(kEveryType));
}

TEST(RelayWire, RefusesEveryTruncationOfAMessage) {
    const Room room{"7", 2, 1, {{1, "10", false, true, {{"data", kEveryType}}}}, {{"gm", 1}}, "GameScene"};
    const Bytes frame = wire::Encode(wire::RoomEntered{room, 1, 300, false});
    ASSERT_TRUE(wire::Decode(frame));
    for (std::size_t size = 0; size < frame.size(); ++size)
        EXPECT_FALSE(wire::Decode({frame.data(), size})) << size;
}

TEST(RelayWire, RefusesMalformedFrames) {
    // An empty Event ends in the single byte of its empty payload. Taking that byte off and
    // appending others puts any raw payload behind a valid header.
    const auto eventWith = [](const Bytes& payload) {
        Bytes frame = wire::Encode(wire::Event{});
        frame.pop_back();
        frame.insert(frame.end(), payload.begin(), payload.end());
        return frame;
    };
    Bytes deep;
    // Each pair {8, 1} opens an array of one element, so this nests 100,000 levels in 200,001
    // bytes. A decoder that recursed without a limit would exhaust the stack.
    for (int i = 0; i < 100'000; ++i) deep.insert(deep.end(), {8, 1});
    deep.push_back(0);
    // The same shape one level deep is accepted, which shows that the splicing itself is sound and
    // that depth alone gets the long one refused.
    ASSERT_TRUE(wire::Decode(eventWith({8, 1, 0})));

    // Lengths and integers carry seven bits a byte: four 0xff give 28 bits, and a last 0x0f makes
    // 32 (4294967295), while 0x1f makes 33 and overflows.
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown message", {200}},
        {"unknown value type", eventWith({9})},
        {"trailing byte", eventWith({0, 0})},
        {"bool of 2", eventWith({1, 2})},
        {"integer beyond 32 bits", eventWith({3, 0xff, 0xff, 0xff, 0xff, 0x1f})},
        {"text of 4 GiB", eventWith({6, 0xff, 0xff, 0xff, 0xff, 0x0f})},
        {"array of 4 billion", eventWith({8, 0xff, 0xff, 0xff, 0xff, 0x0f})},
        {"deep nesting", eventWith(deep)},
        {"unknown cause", {wire::Encode(wire::Goodbye{})[0], 99}},
    };
    for (const auto& [name, frame] : cases) EXPECT_FALSE(wire::Decode(frame)) << name;
}

TEST(RelayValue, ReadsOnlyTheExactTypes) {
    const Value payload = Array{3, 0.5f, Colour::Green, "more"};
    // Three types read a payload of four, so surplus elements are ignored. Five types against the
    // same payload fail below.
    EXPECT_EQ((Unpack<int, float, Colour>(payload)), std::tuple(3, 0.5f, Colour::Green));
    EXPECT_FALSE((Unpack<float, float>(payload)));
    EXPECT_FALSE((Unpack<int, double>(payload)));
    EXPECT_FALSE((Unpack<int, float, int, std::string, bool>(payload)));
    EXPECT_FALSE(Unpack<int>(Value(3)));
    EXPECT_FALSE(Value(std::nanf("")).As<float>());
}

TEST(RelayTime, DifferencesHoldAcrossTheWrap) {
    const double wrap = 2147483.648;
    // 2^31 milliseconds is 2147483.648 seconds, so a second later the 32-bit time is about
    // -2147482648. The difference must still come out as 2000.
    ASSERT_LT(ToServerTime(wrap + 1), 0);
    EXPECT_NEAR(MillisecondsBetween(ToServerTime(wrap - 1), ToServerTime(wrap + 1)), 2000, 1);
}

TEST(RelayUrl, ReplacesThePathOfTheGameServer) {
    EXPECT_EQ(RelayUrl("ws://127.0.0.1:80/game"), "ws://127.0.0.1:80/relay");
    EXPECT_EQ(RelayUrl("wss://play.example"), "wss://play.example/relay");
}

}  // namespace
}  // namespace pipfort::relay
