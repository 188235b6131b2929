/*
 * Runs authorization, identity binding and account restoring against a scripted server and checks
 * what callers hear when a step fails or lacks its input. Tests arrange the stored credentials,
 * the device or the server's replies, then start a call on the static `Auth` interface or on one
 * of the two bind providers. Outcomes gather in the inherited `codes` in the order in which the
 * callbacks ran, so one list shows a missing, repeated or misplaced call. Credentials live outside
 * the fixture's objects, which is why some tests store them only midway.
 */
#include <fmt/format.h>

#include "engine/runtime/preferences.h"
#include "net/auth/advertising_id_auth_provider.h"
#include "net/auth/device_id_auth_provider.h"
#include "net/auth/internal_credentials.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/parlo_prefs.h"
#include "platform/device_identity.h"
#include "platform/facility.h"
#include "tests/net/scripted_test.h"

namespace pipfort {
namespace {

using Auth = ParloAuthCommunicator;
using testing::ElementsAre;
using testing::IsEmpty;

// A phone that has no device identifier and limits ad tracking.
class AnonymousDevice : public platform::DeviceIdentity {
public:
    platform::AppIdentity App() const override { return {}; }
    std::string DeviceId() const override { return "n/a"; }
    bool RequestAdvertisingId(std::function<void(const platform::AdvertisingIdResult&)> done) override {
        done({.id = "00000000-0000-0000-0000-000000000000"});
        return true;
    }
};

class AuthFailuresTest : public ScriptedTest {
protected:
    void Authorize() {
        Auth::Authorize([this] { codes.emplace_back("authorized"); },
                        [this] { codes.emplace_back("failed"); });
        Settle();
    }
    // The label tells callbacks apart when several binds are pending: "second " with the code "ok"
    // is noted as "second ok".
    BindProvider::BindResultCallback NoteBind(const std::string& label = "") {
        return [this, label](BindProvider&, const std::string& code) { codes.push_back(label + code); };
    }

    // Base classes are constructed first, so `InitInstance` has already run when these members add
    // their providers.
    std::shared_ptr<BindProvider> device = Auth::AddAuthProvider<DeviceIdAuthProvider>();
    std::shared_ptr<BindProvider> advertising = Auth::AddAuthProvider<AdvertisingIdAuthProvider>();
};

TEST_F(AuthFailuresTest, AnUnreachableServerFailsOnceAndKeepsTheCredentials) {
    InternalCredentials{"uid", "password-secret"}.Store();
    server.SetListening(false);
    Authorize();
    EXPECT_THAT(codes, ElementsAre("failed"));
    EXPECT_TRUE(InternalCredentials::Load().IsComplete());
}

TEST_F(AuthFailuresTest, AnIdentityThatCouldNotBeAskedAboutIsNotBound) {
    Preferences::SetString(ParloPrefs::AUTH_UID(), "uid");
    Preferences::SetString(ParloPrefs::AUTH_KEY(), "plain-secret");
    // Requests without the stored key lose their connection, so a question about an identity ends
    // without an answer, while the login succeeds. The id 8 differs from the fixture's 7, which
    // proves that it came from this answer.
    server.onRequest = [this](const Record& request) {
        if (request->SafeGetString("auth") != "plain-secret") return server.CloseConnectionOf(request);
        server.Answer(request, "ok", {{"id", 8}, {"token", kToken}});
    };
    Authorize();
    device->CheckAuthExists(nullptr);
    Settle();

    EXPECT_THAT(codes, ElementsAre("authorized"));
    EXPECT_EQ(Auth::UserID(), 8);
    EXPECT_THAT(server.RequestsOf("auth/user.bind"), IsEmpty());
    EXPECT_EQ(CountInLog(device->GetUserId()) + CountInLog(advertising->GetUserId()), 0);
}

TEST_F(AuthFailuresTest, AnAnonymousDeviceRegistersWithoutANameAndCannotBind) {
    const platform::Installed<platform::DeviceIdentity, AnonymousDevice> anonymous;
    const Tracked listener;
    Auth::AccountRegisterResponded().Subscribe(&listener, [this](const std::string& code, int id) {
        codes.push_back(fmt::format("{} {}", code, id));
    });
    server.onRequest = [this](const Record& request) { server.Answer(request, "closed", {{"id", 9}}); };
    Authorize();

    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(ScriptedServer::TypeOf(LastRequest()), "auth/user.register");
    EXPECT_FALSE(LastRequest()->ContainsKey("name"));
    // The failure callback runs before the register event, and the event reports id 0 although the
    // refusal carried 9.
    EXPECT_THAT(codes, ElementsAre("failed", "closed 0"));

    codes.clear();
    // A bind without credentials ends in "paramsWrong", so they are stored first to leave the
    // missing identity as the reason. Both providers then answer within the call, with no frame
    // run.
    InternalCredentials{"uid", "password-secret"}.Store();
    Auth::BindAllProviders(true, NoteBind());
    EXPECT_THAT(codes, ElementsAre("notInitialized", "notInitialized"));
    EXPECT_FALSE(device->CheckAuthExists(nullptr));
}

TEST_F(AuthFailuresTest, ABindNeedsCredentialsAndItsTwinInFlightIsNotSent) {
    device->RequestBind(NoteBind());
    InternalCredentials{"uid", "password-secret"}.Store();
    advertising->RequestBind(NoteBind("first "));
    Settle();
    advertising->RequestBind(NoteBind("second "));
    Settle();

    ASSERT_EQ(server.requests.size(), 1u);
    server.Answer(LastRequest());
    Settle();
    // The second bind sends nothing but takes over the answer of the first, whose callback is
    // never called.
    EXPECT_THAT(codes, ElementsAre("paramsWrong", "second ok"));
    EXPECT_TRUE(advertising->IsBindDone());
}

TEST_F(AuthFailuresTest, ARestoreTokenLeadsToTheRestoredAccount) {
    device->SetBindDoneFlag(true);
    for (const char* code : {"expired", "ok"}) {
        Auth::ClaimRestoreToken("restore-secret",
                                [this](bool claimed) { codes.push_back(claimed ? "yes" : "no"); });
        Settle();
        // Checked before each answer, so the second pass also shows that the expired claim left
        // the account unchanged.
        EXPECT_EQ(Auth::UserID(), kUserId);
        // Both answers carry the same account, so the code alone decides whether it is taken over.
        server.Answer(LastRequest(), code, {{"uid", "restored"}, {"password", "password-secret"}});
        Settle();
    }
    EXPECT_THAT(codes, ElementsAre("no", "yes"));
    EXPECT_FALSE(device->IsBindDone());

    Authorize();
    EXPECT_EQ(LastRequest()->SafeGetString("login"), "restored");
}

}  // namespace
}  // namespace pipfort
