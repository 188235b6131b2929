// A running server with one player, logged in on the main connection.
#pragma once

#include <gmock/gmock.h>

#include "server/core/endpoint.h"
#include "server/game/variables.h"
#include "server/tables/tables.h"
#include "tests/support/local_server.h"
#include "tests/support/wire_client.h"

namespace pipfort::server {

// Base of the server tests. Requests go through _game like a real client's, while Me and Seed
// reach the stored player directly, past the protocol.
class ServerFixture : public testing::Test {
protected:
    // Opens a connection without logging in, for tests about the login itself or about requests
    // made before it.
    std::unique_ptr<WireClient> Connect(const char* path) {
        return std::make_unique<WireClient>(_server.SocketUrl(path), _server.Options().clientKey);
    }

    std::unique_ptr<WireClient> LogIn(const char* path, const LocalServer::Account& account) {
        std::unique_ptr<WireClient> client = Connect(path);
        EXPECT_EQ(CodeOf(client->LogIn(account.id, account.token)), "ok");
        return client;
    }

    // A snapshot read from the server at the time of the call; a Player kept in a variable does
    // not follow later changes.
    Player Me() { return _server.LoadPlayer(_me.id); }
    void Seed(const std::function<void(Player&)>& change) { _server.SeedPlayer(_me.id, change); }
    const Tables& GameTables() { return _server.Context().tables; }

    // Hands the answer back, so that a check can wrap a request whose result is used further.
    Record ExpectOk(const Record& answer) {
        EXPECT_EQ(CodeOf(answer), "ok") << answer->ToJSONString();
        return answer;
    }

    // Also expects that the refusal changes nothing.
    void ExpectRefused(const std::string& actionId, const Record& fields, const std::string& errorCode) {
        const Player before = Me();
        const Record answer = _game->Act(actionId, fields);
        EXPECT_EQ(CodeOf(answer), errorCode) << actionId;
        EXPECT_EQ(answer->SafeGetString("actionID"), actionId);
        EXPECT_TRUE(Me() == before) << actionId << " was refused but changed the player";
    }

    // The order matters: the account needs the server, and the login needs both. Destruction runs
    // backwards, so the client goes before the server it talks to.
    LocalServer _server{ServerOptions{.seed = 1}};
    LocalServer::Account _me = _server.CreateAccount();
    std::unique_ptr<WireClient> _game = LogIn(kGamePath, _me);
};

inline std::vector<Record> RecordsOf(const Record& message, std::string_view key) {
    std::vector<Record> records;
    // An absent list gives an empty result, so callers see a wrong size rather than a null.
    if (const List list = message->GetList(key)) {
        for (const Value& element : *list) records.push_back(element.AsRecord());
    }
    return records;
}

// The "data" list of keys and values, as one record.
inline Record ValuesOf(const Record& answer) {
    const Record values = MakeRecord();
    for (const Record& entry : RecordsOf(answer, "data"))
        values->Set(entry->SafeGetString("key"), entry->Get("val"));
    return values;
}

// Exactly a 32-bit integer, as the client demands in many places.
inline int IntOf(const Record& record, std::string_view key) {
    // A number sent as text or as a float fails here, even where its value would be right.
    EXPECT_TRUE(record->Get(key).Is<int>()) << key << " in " << record->ToJSONString();
    return record->SafeGetValue<int>(key);
}

}  // namespace pipfort::server
