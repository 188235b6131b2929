/*
 * Loads tables and pictures from a scripted web server and checks parsing, retries, sharing,
 * caching and the limit on simultaneous downloads. The fixtures publish bodies under paths, start
 * loads and collect each reported outcome in a vector, so a cancelled load shows up as an absent
 * entry. Limits are tested by holding the server's replies: started downloads then stay in flight
 * while later ones queue, until `Release` lets them all finish.
 */
#include "data/compression.h"
#include "data/expando_object.h"
#include "engine/base/files.h"
#include "net/parlo_config.h"
#include "net/social/simple_image_loader.h"
#include "net/tables/parlo_table.h"
#include "platform/network_traffic.h"
#include "tests/support/device_test.h"
#include "tests/support/scripted_web_server.h"

namespace pipfort {
namespace {

using testing::ElementsAre;

class TableTest : public DeviceTest {
protected:
    TableTest() {
        // The first path is the one used; the second only shows that further entries are left
        // alone.
        ParloConfig::Init(MakeRecord({{"tables_path", MakeList({web.Url("/tables/"), "http://unused"})}}));
        table.LoadingFinished.Subscribe([this](bool success) { results.push_back(success); });
    }

    void Publish(const std::string& name, std::string_view json) {
        // The configured path ends in a slash and the loader adds another before the name, hence
        // the double slash in the key.
        web.pages["/tables//" + name + ".json.gz"] = {std::string(AsText(GzipCompress(json)))};
    }
    // Moves the clock by 0.01 seconds before each check, so waits between attempts can run out.
    // Plain `RunUntil` leaves the clock standing.
    bool RunTimeUntil(const std::function<bool()>& condition) {
        return RunUntil([&] {
            clock.Advance(0.01);
            return condition();
        });
    }

    ScriptedWebServer web;
    ParloTable<ParloTableItem> table;
    std::vector<bool> results;
};

TEST_F(TableTest, KeepsRowsWithAPositiveIdInTheOrderOfTheirFirstAppearance) {
    Publish(
        "Mobs",
        "\xEF\xBB\xBF"
        R"({"list": [{"id": 3, "v": "old"}, {"id": 0}, {"id": 1, "v": "one"}, {"id": -1}, {}, {"id": 3, "v": "new"}]})");
    table.Load("Mobs");
    ASSERT_TRUE(RunUntil([this] { return table.Loaded(); }));

    std::vector<std::string> values;
    for (const auto& row : table.Items()) values.push_back(row->raw->SafeGetString("v"));
    // Id 3 keeps the first place but takes the data of its later row. Rows with id 0, a negative
    // id or no id are skipped.
    EXPECT_THAT(values, ElementsAre("new", "one"));
    EXPECT_EQ(table.Items().Find(1), table.Items().Last());
}

TEST_F(TableTest, ABadFileFailsAfterThreeAttemptsButOneWithoutRowsLoads) {
    Publish("BadJson", "{\"list\": [");
    Publish("BadRow", "{\"list\": [7]}");
    Publish("Empty", "{\"list\": 7}");
    for (const auto& [name, loads] :
         {std::pair{"Missing", false}, {"BadJson", false}, {"BadRow", false}, {"Empty", true}}) {
        // The same table is reused, so the previous outcome must go before the wait below, which
        // would otherwise end at once.
        results.clear();
        web.requestedPaths.clear();
        table.Load(name);
        ASSERT_TRUE(RunTimeUntil([this] { return !results.empty(); }));
        // One entry means that the three attempts of a bad file are reported as a single failure.
        // A "list" that is not a list counts as a table without rows and needs one download.
        EXPECT_THAT(results, ElementsAre(loads)) << name;
        EXPECT_EQ(table.LoadingFailed(), !loads) << name;
        EXPECT_EQ(web.requestedPaths.size(), loads ? 1u : 3u) << name;
    }
}

TEST_F(TableTest, FiveDownloadAtOnceAndACancelledOrDestroyedLoadFreesItsSlot) {
    Publish("Mobs", R"({"list": [{"id": 1}]})");
    web.Hold();
    {
        ParloTable<ParloTableItem> abandoned[6];
        for (auto& each : abandoned) each.Load("Mobs");
        EXPECT_EQ(platform::Traffic().operationsInFlight, 5);
    }
    table.Load("Mobs");
    table.Load("Mobs");
    ParloTable<ParloTableItem> others[14];
    for (auto& other : others) other.Load("Mobs");
    // Of the six abandoned loads, five started. `table` starts twice because its second load
    // replaces the first, and it holds one of the five slots, so only 4 of the 14 others can
    // start.
    EXPECT_EQ(CountInLog("Loading table"), 5 + 2 + 4);
    EXPECT_EQ(CountInLog("Mobs   (task canceled)"), 1);

    web.Release();
    ASSERT_TRUE(
        RunTimeUntil([&] { return table.Loaded() && std::ranges::all_of(others, &ParloTableBase::Loaded); }));
    // The replaced load reports nothing, so there is one result for two calls.
    EXPECT_THAT(results, ElementsAre(true));
}

class ImageLoaderTest : public DeviceTest {
protected:
    std::string Publish(const std::string& path) {
        web.pages[path] = {ReadFile(AssetPath("sandbox/portrait.png")).value()};
        return web.Url(path);
    }
    // The reference does not keep the request alive: callers may drop it and still get the
    // picture. It turns false once the request is done.
    Ref<SimpleImageLoader> Load(const std::string& url, bool cache) {
        return SimpleImageLoader::Load(
            url, [this](const Sprite& picture) { pictures.push_back(picture); }, cache);
    }
    bool RunUntilDelivered(std::size_t count) {
        return RunUntil([&] { return pictures.size() == count; });
    }

    ScriptedWebServer web;
    std::vector<Sprite> pictures;
};

TEST_F(ImageLoaderTest, RequestsForOneAddressShareADownloadThatFillsTheCache) {
    const std::string url = Publish("/ann");
    // The cancelled request delivers nothing, so two pictures are expected from three calls.
    Load(url, true)->Cancel();
    const auto joined = Load(url, true);
    Load(url, false);
    ASSERT_TRUE(RunUntilDelivered(2));
    EXPECT_FALSE(joined);

    // A cached picture is delivered inside the call and leaves no request to refer to. A blank
    // address leaves none either and delivers nothing, so the total is three.
    EXPECT_FALSE(Load(url, true));
    EXPECT_FALSE(Load(" ", true));
    ASSERT_TRUE(pictures.front());
    EXPECT_THAT(pictures, ElementsAre(pictures[0], pictures[0], pictures[0]));
    EXPECT_EQ(web.requestedPaths.size(), 1u);
}

TEST_F(ImageLoaderTest, ThreeDownloadAtOnceAndACancelledOneMakesRoom) {
    web.Hold();
    const auto first = Load(Publish("/0"), false);
    for (const char* path : {"/1", "/2", "/3", "/4"}) Load(Publish(path), false);
    ASSERT_TRUE(RunUntil([this] { return web.requestedPaths.size() == 3; }));
    EXPECT_EQ(platform::Traffic().operationsInFlight, 3);

    first->Cancel();
    // The fourth path is asked for while replies are still held, so only the cancellation can have
    // freed its place.
    ASSERT_TRUE(RunUntil([this] { return web.requestedPaths.size() == 4; }));
    web.Release();
    EXPECT_TRUE(RunUntilDelivered(4));
}

TEST_F(ImageLoaderTest, AFailureReachesEveryRequestAndIsNotCached) {
    web.pages["/text"] = {"not a picture"};
    // An address with no page, a body that is no picture and a local file that does exist all fail
    // alike. `Load` then delivers an empty sprite, while `LoadSprite` does not call back at all.
    for (const std::string& url :
         {web.Url("/late"), web.Url("/text"), "file://" + AssetPath("sandbox/portrait.png")}) {
        pictures.clear();
        Load(url, true);
        Load(url, true);
        SimpleImageLoader::LoadSprite(url, [](const Sprite&) { ADD_FAILURE(); });
        ASSERT_TRUE(RunUntilDelivered(2));
        EXPECT_THAT(pictures, ElementsAre(Sprite(), Sprite())) << url;
    }

    Load(Publish("/late"), true);
    // Two empty sprites remain from the last pass of the loop, so the third entry is the new one.
    // It is a real picture, which shows that the earlier failure of this address was not
    // remembered.
    ASSERT_TRUE(RunUntilDelivered(3));
    EXPECT_TRUE(pictures.back());
}

}  // namespace
}  // namespace pipfort
