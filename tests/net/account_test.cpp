/*
 * Runs the client's account code against a real local server: registering, logging in, binding
 * devices and social identities, and renewing tokens. Play launches a profile, configures the
 * client from the server and registers the providers, and Connect then starts a session and waits
 * until login and binding are done. Answers arrive asynchronously, so the tests step with RunUntil
 * until a condition holds before they check anything. Time is a clock that the tests move
 * themselves and that the server shares.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "net/auth/advertising_id_auth_provider.h"
#include "net/auth/device_id_auth_provider.h"
#include "net/auth/facebook_auth_provider.h"
#include "net/auth/internal_credentials.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/parlo_config.h"
#include "net/service/parlo_service_communicator.h"
#include "net/session/parlo_client.h"
#include "net/session/parlo_communicator.h"
#include "net/social/facebook_provider.h"
#include "net/social/social_user_profile.h"
#include "net/tables/parlo_table.h"
#include "tests/support/device_test.h"
#include "tests/support/local_server.h"

namespace pipfort {
namespace {

using Auth = ParloAuthCommunicator;
using testing::ElementsAre;

// The whole connection layer against the real local server.
class AccountTest : public DeviceTest {
protected:
    // The providers are added before Connect, because its wait asks two of them whether they are
    // bound. The social one is left out of that wait, since it binds only after a test initializes
    // its provider.
    void Play(const std::string& profile, const std::string& socialIdentity = {}) {
        Launch(profile, {.serverUrl = server.Url(), .socialIdentity = socialIdentity});
        ParloConfig::InitFromJSON(server.ConfigJson());
        device = Auth::AddAuthProvider<DeviceIdAuthProvider>();
        advertising = Auth::AddAuthProvider<AdvertisingIdAuthProvider>();
        social = Auth::AddAuthProvider<FacebookAuthProvider>();
        Connect();
    }
    void Connect() {
        // The old session goes first, so calling this again amounts to a fresh login with the data
        // that the client has stored.
        Destroy(game);
        game = Object::Create("ParloCommunicator").Add<ParloCommunicator>();
        game->StartCommunicator();
        // A server that has not yet seen the old session's close says "userOnline", and the client waits.
        ASSERT_TRUE(RunUntil([this] {
            // Each round moves the clock by a millisecond, so that a wait measured on it can run
            // out.
            clock.Advance(0.001);
            return game->LoggedIn() && device->IsBindDone() && advertising->IsBindDone();
        }));
    }

    // Declared first, so it is destroyed after the handles below it.
    LocalServer server{clock};
    std::shared_ptr<BindProvider> device, advertising, social;
    Ref<ParloCommunicator> game;
};

TEST_F(AccountTest, ANewProfileRegistersAndIsTheSameUserAfterBothSidesRestart) {
    Play("a");
    const int userId = Auth::UserID();
    EXPECT_GT(userId, 0);
    EXPECT_TRUE(Auth::JustRegistered());

    std::vector<std::string> codes;
    const auto service = game->ServiceCommunicator();
    service->StartCommunicator(nullptr, [&] {
        // Sent from the callback, when the service is ready to take requests.
        service->Request("chat.join", MakeRecord({{"channelID", 1}}),
                         [&](const Record& answer) { codes.push_back(ErrorCodeOf(answer)); });
    });
    ParloTable<ParloTableItem> table;
    table.Load("TowersTypes");
    ASSERT_TRUE(RunUntil([&] { return table.Loaded() && !codes.empty(); }));
    EXPECT_THAT(codes, ElementsAre("ok"));
    EXPECT_GT(table.Items().Count(), 0);

    Play("b");
    EXPECT_NE(Auth::UserID(), userId);

    // Without its preferences, only the device's binding can find the account.
    Quit();
    server.Restart();
    // The assertion makes sure that there was a file to delete; otherwise the login below would
    // prove nothing about the binding.
    ASSERT_TRUE(std::filesystem::remove(ProfileFolder("a") + "/preferences.json"));
    Launch("a");
    // Launched by hand and not through Play, so that the device is the single provider added here.
    device = Auth::AddAuthProvider<DeviceIdAuthProvider>();
    game = Object::Create("ParloCommunicator").Add<ParloCommunicator>();
    game->StartCommunicator();
    ASSERT_TRUE(RunUntil([this] { return game->LoggedIn(); }));
    EXPECT_EQ(Auth::UserID(), userId);
    EXPECT_FALSE(Auth::JustRegistered());
}

TEST_F(AccountTest, NoSecretIsInEitherLogOrInTheDatabaseOrInThePreferences) {
    Play("a");
    game->ServiceCommunicator()->StartCommunicator();
    ASSERT_TRUE(RunUntil([this] { return game->ServiceCommunicator()->Ready(); }));
    // Collected while the session is alive, since the tokens and provider IDs are read from the
    // running client.
    const std::string secrets[] = {ParloConfig::Instance().ClientKey(), Auth::LoginToken(),
                                   InternalCredentials::Load().password, device->GetUserId(),
                                   advertising->GetUserId()};
    Quit();

    std::string stored = ReadFile(ProfileFolder("a") + "/preferences.json").value();
    for (const auto& file : std::filesystem::directory_iterator(server.Options().dataDirectory)) {
        stored += ReadFile(file.path()).value();
    }
    // These two checks guard against an empty pass: the database must really have been read, and
    // the log must really have recorded the registration.
    ASSERT_TRUE(Contains(stored, "SQLite"));
    ASSERT_GT(CountInLog("auth/user.register"), 0);
    for (const std::string& secret : secrets) {
        EXPECT_EQ(CountInLog(secret), 0) << secret;
        EXPECT_FALSE(Contains(stored, secret)) << secret;
    }
}

TEST_F(AccountTest, AWrongOrMissingTokenGetsNothingUntilTheClientAuthorizesAgain) {
    Play("a");
    const int userId = Auth::UserID();

    std::vector<std::string> codes;
    // A second connection with the right client key but no login of its own.
    ParloClient& intruder = ParloClient::CreateInstance(ParloConfig::Instance().ClientKey());
    intruder.Init(ParloConfig::Instance().ServerWebsocketURL());
    intruder.MessageReceived.Subscribe([&](const Record& answer) { codes.push_back(ErrorCodeOf(answer)); });
    intruder.Connect();
    ASSERT_TRUE(RunUntil([&] { return intruder.Connected(); }));
    intruder.SendRequest("user.login", MakeRecord({{"id", userId}}));
    intruder.SendRequest("user.login", MakeRecord({{"id", userId}, {"token", "guessed"}}));
    intruder.SendRequest("kit/attr.getAll", nullptr);
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 3; }));
    // The answers are expected in the order of the requests. For the login without a token any
    // refusal will do, while the other two codes are exact.
    EXPECT_THAT(codes, ElementsAre(testing::Ne("ok"), "wrongToken", "notLoggedIn"));

    // The stored token is spoiled, so the service's login is refused. Connecting afresh then
    // fetches a new token for the same user.
    Auth::SetLoginToken("stale");
    game->ServiceCommunicator()->StartCommunicator();
    ASSERT_TRUE(RunUntil([this] { return CountInLog("OnLoginFailed wrongToken") == 1; }));

    Connect();
    EXPECT_NE(Auth::LoginToken(), "stale");
    EXPECT_EQ(Auth::UserID(), userId);
}

TEST_F(AccountTest, TheTokenIsRefreshedAfterHalfAnHourAndTheSessionGoesOn) {
    Play("a");
    const std::string token = Auth::LoginToken();
    const int loginsBefore = CountInLog("Auth Login request sent");
    // 1700 seconds is still short of the half hour, so no new login may be sent. The 100 added
    // below make it 1800, and the token changes.
    clock.Advance(1700);
    ASSERT_TRUE(RunUntil([this] { return CountInLog("StopCheckConnection") > 0; }));
    EXPECT_EQ(CountInLog("Auth Login request sent"), loginsBefore);

    clock.Advance(100);
    ASSERT_TRUE(RunUntil([&] { return Auth::LoginToken() != token; }));
    EXPECT_TRUE(game->LoggedIn());
}

TEST_F(AccountTest, AnAccountThatTheServerHasLostIsReplacedAndBoundAfresh) {
    Play("a");
    Quit();
    // The server is stopped before its data is removed, and starts again with an empty directory
    // while the client still remembers the lost account.
    server.Stop();
    std::filesystem::remove_all(server.Options().dataDirectory);
    server.Start();

    Play("a");
    EXPECT_TRUE(Auth::JustRegistered());
    // Stays empty until the answer comes, so a refusal is not mistaken for no answer yet. It is
    // true only if the binding exists and belongs to this user.
    std::optional<bool> isMine;
    device->CheckAuthExists(
        [&](BindProvider&, bool exists, bool isMe, const std::string&) { isMine = exists && isMe; });
    ASSERT_TRUE(RunUntil([&] { return isMine.has_value(); }));
    EXPECT_TRUE(*isMine);
}

TEST_F(AccountTest, ASocialIdentityOfAnotherAccountCollidesAndCanLoadThatAccount) {
    Play("a", "Ann");
    const int firstUser = Auth::UserID();
    FacebookProvider::Instance().Init(nullptr, nullptr);
    ASSERT_TRUE(RunUntil([this] { return social->IsBindDone(); }));

    // The same social identity on a second profile, while it is already bound to the first
    // account.
    Play("b", "Ann");
    const Tracked listener;
    std::shared_ptr<BindProvider> colliding;
    Auth::AccountBindingCollision().Subscribe(
        &listener, [&](const auto& provider, const auto&) { colliding = provider; });
    FacebookProvider::Instance().Init(nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return colliding != nullptr; }));
    // The collision is only reported; the client stays on its own account until it chooses to
    // switch.
    EXPECT_NE(Auth::UserID(), firstUser);

    // The order matters: the own login data is cleared and the colliding provider chosen before
    // Connect, so that the new session is authorized through that provider.
    Auth::ClearAuthDataAndSetCurrentProvider(colliding);
    Auth::RebindAllProvidersAfterAuthorization();
    Connect();
    EXPECT_EQ(Auth::UserID(), firstUser);

    // Launched without the social identity, so it is the stored data and the device that lead to
    // the first account.
    Play("b");
    EXPECT_EQ(Auth::UserID(), firstUser) << "the device has moved to that account";
}

TEST_F(AccountTest, TheSocialProfileHasANameAndAPhotoOnTheServer) {
    Play("a", "Ann");
    FacebookProvider::Instance().Init(nullptr, nullptr);
    ASSERT_TRUE(RunUntil(FacebookProvider::InstanceInitialized));
    const auto profile = FacebookProvider::Instance().PlayerProfile();
    EXPECT_EQ(profile->FirstName, "Ann");

    // Tells a photo that has not arrived from one that arrived empty. The wait ends on the first
    // answer, and the last check then asks for a real picture.
    std::optional<Sprite> photo;
    profile->LoadPhotoSmall([&](const Sprite& loaded) { photo = loaded; });
    ASSERT_TRUE(RunUntil([&] { return photo.has_value(); }));
    EXPECT_TRUE(*photo);
}

}  // namespace
}  // namespace pipfort
