/*
 * Asks the server's auth endpoint over the wire to register, log in, bind and look up identities,
 * and checks the code or record that comes back. Requests go through one shared connection, which
 * a test must open again after it restarts the server. An internal login, under the provider "__",
 * is proved by its password, while other identities lead to an account once they are bound to it.
 * The tests chain their steps, so a later expectation rests on the binds and resets before it.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class AuthTest : public ServerFixture {
protected:
    Record LogInAs(const std::string& provider, const std::string& login, const std::string& secret = "",
                   bool reset = false) {
        return _auth->Ask(
            "auth/user.login",
            MakeRecord(
                {{"provider", provider}, {"login", login}, {"auth", secret}, {"resetInternalAuth", reset}}));
    }

    // The account's login and password go along as proof of who is asking, while `secret` proves
    // the identity being bound. Only the result code is returned, and `account.id` is not sent.
    std::string Bind(const LocalServer::Account& account, const std::string& provider,
                     const std::string& login, const std::string& secret = "") {
        return CodeOf(_auth->Ask("auth/user.bind", MakeRecord({{"provider", provider},
                                                               {"login", login},
                                                               {"auth", secret},
                                                               {"loginInt", account.login},
                                                               {"authInt", account.password}})));
    }

    // `askerId` is who wants to know: the answer's isSame tells whether the identity already
    // belongs to that user.
    Record Exists(const std::string& login, int askerId) {
        return _auth->Ask("auth/user.exists",
                          MakeRecord({{"provider", "fb"}, {"login", login}, {"id", askerId}}));
    }

    std::unique_ptr<WireClient> _auth = Connect(kAuthPath);
};

TEST_F(AuthTest, ALoginWithoutAPasswordIsRefused) {
    const Record request = MakeRecord({{"provider", "__"}, {"login", _me.login}});
    EXPECT_EQ(CodeOf(_auth->Ask("auth/user.login", request)), "paramsWrong");
}

TEST_F(AuthTest, ADeviceRegistersBindsAndIsTheSameUserAfterARestartWithNoSecretKeptInTheClear) {
    std::string kept;
    // Collects log text into the same string as the files read below, so one search covers both.
    // The hook writes to `kept` by reference and has to go before that string does.
    const int hook = Log::AddHook([&kept](const LogEntry& entry) { kept += entry.message + entry.trace; });
    const std::string device = "device-5f1c77";

    EXPECT_EQ(CodeOf(LogInAs("dvid", device)), "noSuchAuth");
    const Record registered = ExpectOk(_auth->Ask("auth/user.register", MakeRecord({{"name", device}})));
    const LocalServer::Account account{.id = IntOf(registered, "id"),
                                       .login = registered->SafeGetString("uid"),
                                       .password = registered->SafeGetString("password")};
    EXPECT_EQ(Bind(account, "dvid", device), "ok");
    // A repeated bind to the same account is answered as a success, not as a collision.
    EXPECT_EQ(Bind(account, "dvid", device), "ok");
    EXPECT_EQ(Bind(account, "fb", "social-user", "social-token"), "ok");

    _server.Restart();
    _auth = Connect(kAuthPath);
    const Record login = ExpectOk(LogInAs("dvid", device));
    EXPECT_EQ(IntOf(login, "id"), account.id);
    const std::string token = login->SafeGetString("token");
    ExpectOk(Connect(kGamePath)->LogIn(account.id, token));

    Log::RemoveHook(hook);
    for (const auto& file : std::filesystem::directory_iterator(_server.Options().dataDirectory)) {
        kept += ReadFile(file.path()).value();
    }
    // The login is no secret and must turn up; without it, the searches below would pass on empty
    // or unread files.
    ASSERT_THAT(kept, HasSubstr(account.login)) << "the database was not read";
    for (const std::string& secret :
         {device, account.password, token, std::string("social-token"), _server.Options().clientKey}) {
        EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
    }
}

TEST_F(AuthTest, OnlyAnUnknownInternalLoginIsNoSuchUserAndAResetLocksNoOtherDeviceOut) {
    EXPECT_EQ(CodeOf(LogInAs("__", "nobody", _me.password)), "noSuchUser");
    EXPECT_EQ(CodeOf(LogInAs("__", _me.login, "guess")), "wrongPassword");
    EXPECT_FALSE(ExpectOk(LogInAs("__", _me.login, _me.password))->ContainsKey("internalPassword"));

    ASSERT_EQ(Bind(_me, "adid", "ad-1"), "ok");
    // A reset hands out a new internal password without ending the old one, which still logs in at
    // the end of the test.
    const Record reset = ExpectOk(LogInAs("adid", "ad-1", "", /*reset=*/true));
    EXPECT_THAT(reset->SafeGetString("internalPassword"), Not(_me.password));
    const Record login =
        LogInAs("__", reset->SafeGetString("internalUID"), reset->SafeGetString("internalPassword"));
    EXPECT_EQ(IntOf(login, "id"), _me.id);
    ExpectOk(LogInAs("__", _me.login, _me.password));
}

TEST_F(AuthTest, ABindMovesAnIdentityButOnlyForOneWhoProvesBothSides) {
    const LocalServer::Account other = _server.CreateAccount();
    EXPECT_EQ(CodeOf(Exists("ann", _me.id)), "noSuchAuth");
    ASSERT_EQ(Bind(_me, "fb", "ann", "ann-token"), "ok");
    EXPECT_EQ(Exists("ann", _me.id)->Get("isSame"), Value(true));
    const Record collision = ExpectOk(Exists("ann", other.id));
    EXPECT_EQ(collision->Get("isSame"), Value(false));
    EXPECT_EQ(collision->SafeGetString("name"), Me().name);

    // A social user id is public, so it must open nothing by itself.
    EXPECT_EQ(CodeOf(LogInAs("fb", "ann", "forged")), "wrongAuth");
    EXPECT_EQ(Bind(other, "fb", "ann", "forged"), "wrongAuth");
    EXPECT_EQ(Bind({.login = other.login, .password = "guess"}, "fb", "ann", "ann-token"), "wrongPassword");
    EXPECT_EQ(Bind(other, "__", _me.login), "noSuchProvider");
    EXPECT_EQ(IntOf(LogInAs("fb", "ann", "ann-token"), "id"), _me.id);

    // With both proofs right, the identity leaves its first owner: the same login gave `_me.id`
    // above and gives `other.id` now.
    EXPECT_EQ(Bind(other, "fb", "ann", "ann-token"), "ok");
    EXPECT_EQ(IntOf(LogInAs("fb", "ann", "ann-token"), "id"), other.id);
}

}  // namespace
}  // namespace pipfort::server
