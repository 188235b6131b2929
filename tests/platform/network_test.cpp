/*
 * Runs the platform's web sockets and HTTP requests against local scripted servers. Callbacks
 * write down what they are told, and the tests compare that list, or the one HTTP response, with
 * what the server was made to do. Traffic() holds the counters that show when network work has
 * really ended, which can be a frame before the callbacks hear of it. Dropping a socket or request
 * handle is how its owner gives it up, and several tests check that silence follows.
 */
#include "data/compression.h"
#include "data/haxe_serializer.h"
#include "platform/facility.h"
#include "platform/http.h"
#include "platform/network_traffic.h"
#include "platform/web_socket.h"
#include "tests/support/device_test.h"
#include "tests/support/local_server.h"
#include "tests/support/scripted_server.h"
#include "tests/support/scripted_web_server.h"

namespace pipfort::platform {
namespace {

using testing::ElementsAre;

class WebSocketTest : public DeviceTest {
protected:
    void Open(const std::string& url) {
        notices.clear();
        socket = Get<WebSockets>().Open(url, {.opened = [this] { notices.emplace_back("opened"); },
                                              .closed = [this] { notices.emplace_back("closed"); },
                                              .message = [this](ByteSpan payload) { OnMessage(payload); }});
    }
    void OnMessage(ByteSpan payload) {
        notices.emplace_back(AsText(payload));
        // Destroys the socket from inside its own message callback, the case that
        // AHandlerMayDestroyTheSocket needs.
        if (notices.back() == "go away") socket.reset();
    }
    bool RunUntilAllClosed() {
        const bool closed =
            RunUntil([] { return Traffic().operationsInFlight == 0 && Traffic().openSockets == 0; });
        // The counters can reach zero before the last notice is delivered. One more frame brings
        // that notice out, and would also show one too many.
        engine->RunFrame();
        return closed;
    }

    ScriptedServer server;
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> notices;
};

TEST_F(WebSocketTest, MessagesSentJustBeforeTheServersCloseComeBeforeTheNotice) {
    Open(server.Url());
    ASSERT_TRUE(RunUntil([&] { return socket->IsOpen(); }));
    server.SendFrame(AsBytes("one"));
    server.SendFrame(AsBytes("two"));
    server.Close();

    ASSERT_TRUE(RunUntilAllClosed());
    EXPECT_THAT(notices, ElementsAre("opened", "one", "two", "closed"));
    EXPECT_FALSE(socket->IsOpen());
}

TEST_F(WebSocketTest, WhatWasSentGoesOutBeforeTheClose) {
    Open(server.Url());
    // This text is sent before the socket is open and is not meant to count: the test sends three
    // texts and expects two requests, the last of them the logout.
    socket->SendText("og");
    ASSERT_TRUE(RunUntil([&] { return socket->IsOpen(); }));

    // More than the system's buffers take at once.
    const std::string large(8 << 20, 'x');
    socket->SendText(HaxeSerializer::Run(MakeRecord({{"messageType", "large"}, {"text", large}})));
    socket->SendText(HaxeSerializer::Run(MakeRecord({{"messageType", "logout"}})));
    // Most of the 8 MiB is still waiting here, so destroying the socket must not discard the
    // queue, or the logout behind it would be lost.
    socket.reset();

    ASSERT_TRUE(RunUntil([&] { return server.OpenConnections() == 0; }));
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(ScriptedServer::TypeOf(server.requests[1]), "logout");
    ASSERT_TRUE(RunUntilAllClosed());
    // A socket destroyed by its owner gives no closed notice.
    EXPECT_THAT(notices, ElementsAre("opened"));
}

TEST_F(WebSocketTest, AHandlerMayDestroyTheSocket) {
    Open(server.Url());
    ASSERT_TRUE(RunUntil([&] { return socket->IsOpen(); }));
    server.SendFrame(AsBytes("go away"));
    server.SendFrame(AsBytes("too late"));

    ASSERT_TRUE(RunUntilAllClosed());
    EXPECT_THAT(notices, ElementsAre("opened", "go away"));
}

TEST_F(WebSocketTest, AnEndedSocketSettlesItsMessagesAndCountsNoMore) {
    // Gives the messages sent and received on sockets that have not ended. The totals may hold
    // counts from earlier sockets, so the test compares differences with a value taken before it
    // opens its own.
    const auto unsettled = [] {
        const NetworkTraffic& traffic = Traffic();
        return std::pair(traffic.messagesSent - traffic.messagesSentOnEnded,
                         traffic.messagesReceived - traffic.messagesReceivedOnEnded);
    };
    const auto before = unsettled();
    Open(server.Url());
    ASSERT_TRUE(RunUntil([&] { return socket->IsOpen(); }));
    socket->SendText(HaxeSerializer::Run(MakeRecord({{"messageType", "ping"}})));
    server.SendFrame(AsBytes("one"));
    ASSERT_TRUE(RunUntil([&] { return server.requests.size() == 1 && notices.size() == 2; }));
    // One text went out and one came in, so each difference is up by one; the end of the socket
    // must bring both back.
    EXPECT_EQ(unsettled(), std::pair(before.first + 1, before.second + 1));

    // The end has happened on the network thread, and its notice waits for the next frame.
    server.Close();
    ASSERT_TRUE(PumpEventsUntil([] { return Traffic().openSockets == 0; }));
    const std::int64_t sent = Traffic().messagesSent;
    socket->SendText(HaxeSerializer::Run(MakeRecord({{"messageType", "late"}})));
    EXPECT_EQ(Traffic().messagesSent, sent);
    EXPECT_EQ(unsettled(), before);
    ASSERT_TRUE(RunUntilAllClosed());
}

TEST_F(WebSocketTest, AFailedConnectGivesOneCloseNotice) {
    ScriptedWebServer web;
    server.SetListening(false);
    for (const std::string& url :
         {server.Url(), "ws" + web.Url("/no-upgrade").substr(4), std::string("nonsense")}) {
        Open(url);
        ASSERT_TRUE(RunUntilAllClosed()) << url;
        EXPECT_THAT(notices, ElementsAre("closed")) << url;
    }
}

class HttpTest : public DeviceTest {
protected:
    HttpResponse Fetch(const std::string& url) {
        std::optional<HttpResponse> result;
        // The handle has to live until the response is there, because dropping it abandons the
        // request. If none comes in time, the check fails and the caller gets an empty response.
        const auto request =
            Get<Http>().Get(url, [&](HttpResponse response) { result = std::move(response); });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(HttpResponse());
    }

    ScriptedWebServer web;
};

TEST_F(HttpTest, GivesStatusAndBodyAsSent) {
    const Bytes packed = GzipCompress("rows");
    web.pages["/table"] = {std::string(AsText(packed)), 200, "Content-Encoding: gzip\r\n"};
    web.pages["/moved"] = {"", 302, "Location: /table\r\n"};

    // The body stays packed although the header names gzip, so unpacking is left to the caller. A
    // redirect is followed to its target, and a 404 is an ordinary response with its status.
    EXPECT_EQ(Fetch(web.Url("/table")).body, packed);
    EXPECT_EQ(Fetch(web.Url("/moved")).body, packed);
    const HttpResponse missing = Fetch(web.Url("/missing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Succeeded());
}

TEST_F(HttpTest, ReachesNothingButTheWeb) {
    const std::string file = "file://" + ProfileFolder("a") + "/secrets.json";
    web.pages["/to-file"] = {"", 302, "Location: " + file + "\r\n"};
    web.pages["/loop"] = {"", 302, "Location: /loop\r\n"};

    // A local file, a redirect to it, an endless redirect and a data address all end as errors
    // with status 0 and no body.
    for (const std::string& url : {file, web.Url("/to-file"), web.Url("/loop"), std::string("data:,text")}) {
        const HttpResponse response = Fetch(url);
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_TRUE(response.body.empty()) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

TEST_F(HttpTest, AnAbandonedRequestEndsAndNeverCallsBack) {
    web.Hold();
    auto request = Get<Http>().Get(web.Url("/slow"), [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the server has the request, so that the reset hits one that is truly under way.
    ASSERT_TRUE(RunUntil([&] { return !web.requestedPaths.empty(); }));
    EXPECT_EQ(Traffic().operationsInFlight, 1);

    request.reset();
    ASSERT_TRUE(RunUntil([] { return Traffic().operationsInFlight == 0; }));
    // Gives a callback that was queued by mistake the frame it would need to run.
    engine->RunFrame();
}

}  // namespace
}  // namespace pipfort::platform
