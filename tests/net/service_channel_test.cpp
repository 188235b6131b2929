/*
 * Exercises the service channel from login to reconnect, including frames that it must refuse and
 * the conversion of records for the wire. Most tests start the channel, send a "chat.say" request
 * through `Say` and then control the answer, the connection or the clock. Answers are matched to
 * waiting requests, so tests reuse `LastRequest` with altered fields to see which ones are
 * accepted. The server answers only the login by itself; a "chat.say" stays pending until a test
 * answers it.
 */
#include "data/data_error.h"
#include "data/pack_array.h"
#include "data/pack_reader.h"
#include "net/service/pack_conversion.h"
#include "net/service/parlo_service_client.h"
#include "net/service/parlo_service_communicator.h"
#include "tests/net/scripted_test.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServiceChannelTest : public ScriptedTest {
protected:
    void Start() {
        channel.StartCommunicator();
        Settle();
    }
    void Say() {
        channel.Request("", MakeRecord({{"t", "chat.say"}}), NoteCode());
        Settle();
    }
    std::size_t TimesSaid() const { return server.RequestsOf("chat.say").size(); }

    ParloServiceCommunicator& channel = Object::Create("Channel").Add<ParloServiceCommunicator>();
};

TEST_F(ServiceChannelTest, LogsInAndRunsEachOwnersReadyCallbackOnceFromTheFrame) {
    const Tracked owner;
    int readyCalls = 0;
    // The channel has not been started, so this request fails at once and is never sent. That is
    // why the login is the only request counted below.
    Say();
    channel.StartCommunicator(&owner, [&] { ++readyCalls; });
    // The same owner asks twice before the channel is ready, and only one of the callbacks runs.
    channel.StartCommunicator(&owner, [&] { ++readyCalls; });
    Settle();
    EXPECT_THAT(codes, ElementsAre("notReady"));
    EXPECT_EQ(readyCalls, 1);
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_THAT(LastRequest()->Keys(), ElementsAre("t", "data", "id"));
    EXPECT_THAT(LastRequest()->GetRecord("data")->Values(), ElementsAre(kClientKey, kUserId, kToken));

    // Even on a ready channel the callback waits for a frame, so a caller is never called back
    // from inside its own call.
    channel.StartCommunicator(&owner, [&] { ++readyCalls; });
    EXPECT_EQ(readyCalls, 1);
    Settle();
    EXPECT_EQ(readyCalls, 2);
}

TEST_F(ServiceChannelTest, ARefusedLoginIsNeverReadyAndNeverRetried) {
    server.onRequest = [this](const Record& request) { server.Answer(request, "wrongToken"); };
    channel.StartCommunicator(nullptr, [] { ADD_FAILURE(); });
    Advance(5);
    EXPECT_FALSE(channel.Ready());
    EXPECT_EQ(server.requests.size(), 1u);
}

TEST_F(ServiceChannelTest, GarbageAndOtherRequestsAnswersAreIgnored) {
    Start();
    Say();
    // None of these frames may end the waiting request or cost the channel its login.
    for (const Bytes& frame : {Bytes{}, Bytes{0xC1}, Bytes{0x91, 0x01}, Bytes{0xDB, 0xFF, 0xFF, 0xFF, 0xFF},
                               Bytes{0x81, 0xA1}, Bytes(100'000, 0x91)}) {
        server.SendFrame(frame);
    }
    // A wrong id or a wrong type keeps an answer from being accepted, but an id of 0 is taken as
    // the answer to the waiting request. The last answer would match, yet the request is already
    // finished.
    server.Answer(LastRequest(), "another id", {{"id", 99}});
    server.Answer(LastRequest(), "another type", {{"t", "chat.last"}});
    server.Answer(LastRequest(), "unnumbered", {{"id", 0}});
    server.Answer(LastRequest(), "again");
    Settle();
    EXPECT_THAT(codes, ElementsAre("unnumbered"));
    EXPECT_TRUE(channel.Ready());
}

// {"t": "chat.msg", "errorCode": "ok", "data": {"v": ...}}, where `value` is the encoded value of "v".
Bytes Message(const Bytes& value) {
    // The literal is split because a hex escape swallows every hex digit after it: the "c" of
    // "chat" or the "d" of "data" would otherwise join the byte before.
    constexpr std::string_view kStart =
        "\x83\xA1t\xA8"
        "chat.msg\xA9"
        "errorCode\xA2"
        "ok\xA4"
        "data\x81\xA1v";
    Bytes frame;
    frame.reserve(kStart.size() + value.size());
    frame.assign(kStart.begin(), kStart.end());
    frame.insert(frame.end(), value.begin(), value.end());
    return frame;
}

// A 32-bit length or count after its lead byte, then `size` copies of `filler`.
Bytes Counted(std::uint8_t lead, std::uint32_t size, std::uint8_t filler) {
    // The size is written with its highest byte first, so 258 becomes 0, 0, 1, 2. With one-byte
    // fillers the same number serves as a length or as a count of elements.
    Bytes value{lead, static_cast<std::uint8_t>(size >> 24), static_cast<std::uint8_t>(size >> 16),
                static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)};
    value.resize(value.size() + size, filler);
    return value;
}

TEST_F(ServiceChannelTest, AFrameBeyondTheBoundIsDroppedUnread) {
    std::vector<std::size_t> received;
    channel.MessageReceived.Subscribe([&](const Record& message) {
        if (message->SafeGetString("t") == "chat.msg")
            received.push_back(message->GetRecord("data")->ToJSONString().size());
    });
    Start();
    constexpr std::uint32_t kNils = 16 << 20;
    // One byte for each element plus the header puts this frame over the size limit, so it is
    // dropped without being decoded.
    server.SendFrame(Message(Counted(0xDD, kNils, 0xC0)));
    // A string that fills the largest frame that is read.
    const auto length =
        static_cast<std::uint32_t>(ParloServiceClient::kMaxFrameBytes - Message(Counted(0xDB, 0, 0)).size());
    server.SendFrame(Message(Counted(0xDB, length, 'x')));
    // Empty maps, the dearest values to read, as many as one frame may hold and one more. The frame's own
    // map, its three keys, their values and the array make nine.
    constexpr auto kMaps = static_cast<std::uint32_t>(msgpack::Reader::kMaxValues) - 9;
    server.SendFrame(Message(Counted(0xDD, kMaps + 1, 0x80)));
    server.SendFrame(Message(Counted(0xDD, kMaps, 0x80)));
    Settle();
    // Each empty map prints as two characters with a comma between neighbours: n maps take 2n + n
    // - 1, so two of them take 5. The arrival of these two messages also shows that refused frames
    // do not end the connection.
    EXPECT_THAT(received, ElementsAre(std::string_view(R"({"v":""})").size() + length,
                                      std::string_view(R"({"v":[]})").size() + 3 * kMaps - 1));
    EXPECT_EQ(CountInLog("bytes is dropped unread"), 1);
    EXPECT_EQ(CountInLog(fmt::format("A frame that does not decode is dropped: More than {} values",
                                     msgpack::Reader::kMaxValues)),
              1);
}

TEST_F(ServiceChannelTest, AnOfflineServiceIsAskedFourTimesASecondApart) {
    Start();
    server.onRequest = [this](const Record& request) { server.Answer(request, "serviceOffline"); };
    Say();
    // The request goes out at 0, 1 and 2 seconds, which makes three by 2.75, and its callback
    // hears nothing yet. The fourth refusal is passed on, and no further attempt follows.
    Advance(2.75);
    EXPECT_EQ(TimesSaid(), 3u);
    EXPECT_THAT(codes, IsEmpty());
    Advance(5);
    EXPECT_EQ(TimesSaid(), 4u);
    EXPECT_THAT(codes, ElementsAre("serviceOffline"));
}

TEST_F(ServiceChannelTest, AfterACloseItReconnectsEverySecondAndSendsWaitingRequestsAgain) {
    int closes = 0;
    channel.ConnectionClosed.Subscribe([&] { ++closes; });
    Start();
    Say();
    server.SetListening(false);
    server.Close();
    // Attempts at 1 and 2 seconds find nobody listening. The next is due at 3, so the channel is
    // still down at 2.75 and back a quarter second later.
    Advance(2.5);
    server.SetListening(true);
    Advance(0.25);
    EXPECT_FALSE(channel.Ready());
    Advance(0.25);

    ASSERT_EQ(TimesSaid(), 2u);
    // Two logins and two sendings of the request make four messages, and the ids run on across the
    // reconnect. The failed attempts do not count as closes.
    EXPECT_EQ(LastRequest()->SafeGetValue<int>("id"), 4);
    server.Answer(LastRequest());
    Settle();
    EXPECT_THAT(codes, ElementsAre("ok"));
    EXPECT_EQ(closes, 1);
}

TEST_F(ServiceChannelTest, ARetryThatFindsTheChannelDownEndsTheRequest) {
    Start();
    Say();
    server.Answer(LastRequest(), "serviceOffline");
    // The retry is due at 1 second and the reconnect only at 1.5, so the retry meets a closed
    // channel. The request then ends with "notReady" and is not sent when the channel returns.
    Advance(0.5);
    server.Close();
    Advance(5);

    EXPECT_TRUE(channel.Ready());
    EXPECT_EQ(TimesSaid(), 1u);
    EXPECT_THAT(codes, ElementsAre("notReady"));
}

TEST_F(ServiceChannelTest, RequestsOfADroppedClientDoNotTakeALaterClientsAnswers) {
    Start();
    Say();
    channel.DisposeClient();
    Start();
    Say();
    // A new client numbers its requests from the start again, so the old and the new request share
    // an id. Only the new callback may take the answer.
    ASSERT_EQ(server.requests[1]->Get("id"), LastRequest()->Get("id"));
    server.Answer(LastRequest());
    Settle();
    EXPECT_THAT(codes, ElementsAre("ok"));
}

TEST_F(ServiceChannelTest, PingsOnlyWhenIdle) {
    Start();
    Advance(20);
    // Any incoming message ends the idle time, so 49.75 seconds after the start there is still no
    // ping. It comes between 29.75 and 39.75 seconds after this message.
    server.Answer(LastRequest(), "ok", {{"t", "chat.msg"}});
    Advance(29.75);
    EXPECT_EQ(CountInLog("Heartbeat ping"), 0);

    // Taken after the quiet stretch, so that growth from here on can be put down to the server's
    // reply to the ping.
    const auto writtenBefore = server.BytesWritten();
    Advance(10);
    EXPECT_EQ(CountInLog("Heartbeat ping"), 1);
    EXPECT_TRUE(RunUntil([&] { return server.BytesWritten() > writtenBefore; })) << "no pong";
}

TEST_F(ServiceChannelTest, ConversionLeavesOutWhatTheWireCannotCarry) {
    const Record record = MakeRecord({{"none", nullptr},
                                      {"nested", MakeRecord({{"list", MakeList({1, MakeRecord(), "two"})}})},
                                      {"bytes", std::make_shared<Bytes>(Bytes{3, 200})}});
    const Record converted = ConvertToExpandoObject(ConvertToPackMap(*record));

    // The null entry is left out and logged, and the empty record vanishes from the list, so later
    // elements move up. Bytes come back as a list of numbers, with 200 staying positive.
    EXPECT_THAT(converted->Keys(), ElementsAre("nested", "bytes"));
    EXPECT_THAT(*converted->GetRecord("nested")->GetList("list"), ElementsAre(1, "two"));
    EXPECT_THAT(*converted->GetList("bytes"), ElementsAre(3, 200));
    EXPECT_EQ(CountInLog("Value is null. Key = 'none'"), 1);
    // A value of an unsupported kind is refused with an exception, not silently left out as a null
    // is.
    EXPECT_THROW(ConvertToPackMap(*MakeRecord({{"object", std::make_shared<ValueObject>()}})), DataError);
}

}  // namespace
}  // namespace pipfort
