/*
 * Runs a local server over the game's table assets and checks the whole route a client takes:
 * configuration document, sockets, then the packed tables. The loader is then given tables with
 * one deliberate fault each and has to name the place of the fault, and the effect columns are
 * matched against the label texts and icon files. Assets are only read; each fault is made in a
 * temporary copy of the folder.
 */
#include <filesystem>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/compression.h"
#include "engine/base/files.h"
#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

using nlohmann::json;

json ReadAsset(const std::string& path) {
    return json::parse(ReadFile(AssetPath(path)).value());
}

// Nothing for an error status.
std::optional<std::string> Download(const std::string& url) {
    // The manager is the reply's parent and deletes it on return, so the body has to be copied out
    // before then.
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(QString::fromStdString(url))));
    // The request makes progress only while this thread's event loop runs, so events are pumped
    // instead of the thread being blocked.
    EXPECT_TRUE(PumpEventsUntil([reply] { return reply->isFinished(); }));
    if (reply->error() != QNetworkReply::NoError) return std::nullopt;
    return reply->readAll().toStdString();
}

TEST(DocumentsTest, TheConfigurationLeadsToTheSocketsAndToEveryTable) {
    LocalServer server(ServerOptions{.clientKey = "client-anotherKey12"});
    const json remote = json::parse(Download(server.Url() + "/config.json").value());
    EXPECT_EQ(remote["disabled"], false);
    // The inner configuration is a string that itself holds JSON, so it takes a second parse.
    const json config = json::parse(remote["new_parlo_config"].get<std::string>());

    const LocalServer::Account account = server.CreateAccount();
    // Both address and client key come from the downloaded document, which proves that the served
    // values work and not just the constant above.
    for (const char* socket : {"server_websocket", "service_websocket"}) {
        EXPECT_EQ(CodeOf(WireClient(config[socket], config["client_key"]).LogIn(account.id, account.token)),
                  "ok");
    }
    // Registration has to work for someone without an account, so this socket is asked without a
    // login.
    EXPECT_EQ(CodeOf(WireClient(config["auth_websocket"], config["client_key"]).Ask("auth/user.register")),
              "ok");

    const std::string base = config["tables_path"][0];
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("tables"))) {
        // The folder lists plain files, while the server offers them packed: "Items.json" is
        // fetched as "Items.json.gz".
        const std::string packed =
            Download(fmt::format("{}/{}.gz", base, file.path().filename().string())).value();
        const std::string text = GzipDecompress(AsBytes(packed)).value();
        EXPECT_FALSE(ExpandoObject::FromJSONString(text)->GetList("list")->empty()) << file.path();
        ++tables;
    }
    // Without the count, a folder that had lost tables would pass with fewer rounds of the loop.
    // Adding or removing a table means changing this number.
    EXPECT_EQ(tables, 15);
    // "%2e" is a percent-encoded dot, so the last name spells a climb out of the folder without
    // writing "..".
    for (const char* name : {"Nothing.json.gz", "../pipfort.sqlite", "%2e%2e/%2e%2e/etc/passwd"}) {
        EXPECT_EQ(Download(base + name), std::nullopt) << name;
    }
}

// The complaint names the place where the loader notices the damage, which need not be the place
// that was changed. Removing row 20 of TowersTypes shows at row 21, where the ids stop being
// consecutive, and removing row 907 of TowersParams shows at row 9 of TowersTypes, whose level 7
// is then missing.
TEST(TablesTest, ABrokenRuleIsRefusedWithItsTableAndRow) {
    struct Damage {
        const char* table;
        // Matched against the row's "id" field, not its position in the list.
        int rowId;
        const char* change;  // A JSON merge patch; null removes the row.
        const char* complaint;
    };
    // Inside a patch, null removes one key: {"bulletSpeed": null} leaves row 101 in place without
    // its speed.
    const Damage damages[] = {
        {"TowersTypes", 20, "null", "TowersTypes, row 21: ids must run"},
        {"TowersTypes", 3, R"({"rarity": 5})", "TowersTypes, row 3: rarity"},
        {"TowersTypes", 3, R"({"aim": "First"})", "TowersTypes, row 3: aim"},
        {"TowersTypes", 7, R"({"aim": "first"})", "TowersTypes, row 7: aim"},
        {"TowersTypes", 32, R"({"effect1Format": "percent"})", "TowersTypes, row 32: effect1"},
        {"TowersParams", 907, "null", "TowersTypes, row 9: TowersParams has no row for level 7"},
        {"TowersParams", 101, R"({"bulletSpeed": null})", "TowersParams, row 101: bulletSpeed"},
        {"TowersParams", 101, R"({"levelupPrice": "20"})", "TowersParams, row 101: levelupPrice"},
        {"TowersParams", 115, R"({"levelupCards": 50})", "TowersParams, row 115: levelupCards"},
        {"TowersParams", 1015, R"({"effect1Base": 14})", "TowersParams, row 1015: the aura"},
        {"TowersParams", 2505, R"({"effect3": 0})", "TowersParams, row 2505: effect3"},
        {"TowersParams", 4007, R"({"effect2Powerup": -1.25})", "TowersParams, row 4007: effect2"},
        {"TowersParams", 4407, R"({"effect1Base": 15})", "TowersParams, row 4407: effect1"},
        {"TowersPowerup", 5, "null", "TowersPowerup: row 5 is missing"},
        {"Enemies", 4, R"({"isLaid": 1})", "Enemies, row 4: a boss"},
        {"Enemies", 18, R"({"gameMode": "pvp"})", "Enemies: type 9 has no \"pve\" row"},
        {"EnemiesWavesPVE", 1, R"({"enemy1": 0})", "EnemiesWavesPVE, row 1: a wave needs a mob"},
        {"BossSkills", 1, "null", "BossSkills: the row \"diceSilence\""},
        {"BossSkills", 7, R"({"param2": 0})", "BossSkills, row 7: param2"},
        {"RatingLevels", 1, R"({"rating": 10})", "RatingLevels, row 1: rating"},
        {"RatingLevels", 3, R"({"rating": 100})", "RatingLevels, row 3: rating"},
        {"RewardsRating", 3, R"({"chestIDVip": 7})", "RewardsRating, row 3: chestIDVip"},
        {"Chests", 11, R"({"item1prob": 99, "item2prob": 1})", "Chests, row 11: a chest must guarantee"},
        {"Chests", 11, R"({"item1ID": "card45"})", "Chests, row 11: item1ID"},
        {"ChestsLevels", 4, "null", "ChestsLevels: level 2"},
        {"CurrencyConvert", 2, R"({"hardMoney": 50})", "CurrencyConvert, row 2: an earlier row"},
        {"DailyRewards", 7, "null", "DailyRewards: row 7 is missing"},
        {"BlackMarket", 1, R"({"currency": "softMoney"})", "BlackMarket, row 1: currency"},
        {"Items", 2, R"({"attrs": null})", "Items, row 2: attrs"},
    };
    for (const Damage& damage : damages) {
        // A fresh copy for each entry keeps earlier damage from raising its complaint first. The
        // folder is deleted at the end of the round.
        const QTemporaryDir folder;
        const std::string directory = folder.path().toStdString();
        std::filesystem::copy(AssetPath("tables"), directory);

        json table = ReadAsset(fmt::format("tables/{}.json", damage.table));
        json& rows = table["list"];
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const json& each) { return each["id"] == damage.rowId; });
        // The end iterator must not be patched, so a row id that has left the assets stops the
        // test here.
        ASSERT_NE(row, rows.end()) << damage.complaint;
        // A patch that is null as a whole turns the row into null; erasing it then avoids leaving
        // a null element in the list.
        row->merge_patch(json::parse(damage.change));
        if (row->is_null()) rows.erase(row);
        WriteFileAtomically(fmt::format("{}/{}.json", directory, damage.table), table.dump());

        EXPECT_THAT([&] { Tables::Load(directory); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(damage.complaint)));
    }
}

TEST(TablesTest, EveryEffectThatThePlayerSeesHasALabelAndAnIcon) {
    const json texts = ReadAsset("texts/dice.json");
    const json types = ReadAsset("tables/TowersTypes.json")["list"];
    const json params = ReadAsset("tables/TowersParams.json")["list"];
    for (const json& row : params) {
        // A tower has one row for each of its levels, so the same label and icon are checked
        // repeatedly.
        const int type = row["towerID"];
        for (const int effect : {1, 2}) {
            // An effect whose base is zero or absent is not expected to have a label or an icon.
            if (row.value(fmt::format("effect{}Base", effect), 0.0) == 0) continue;
            // Effect 2 of tower 9 needs the key "DICE_INFO_STAT_EFFECT2_9".
            EXPECT_TRUE(texts.contains(fmt::format("DICE_INFO_STAT_EFFECT{}_{}", effect, type))) << row["id"];
            // Indexing by id works because the type rows are in order from 1 without gaps: tower 9
            // is at index 8.
            const std::string icon = types[type - 1].value(fmt::format("effect{}Icon", effect), "");
            EXPECT_TRUE(std::filesystem::exists(AssetPath("art/effects/" + icon + ".svg"))) << row["id"];
        }
    }
}

}  // namespace
}  // namespace pipfort::server
