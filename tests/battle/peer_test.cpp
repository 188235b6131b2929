// What the other client sends: events and instantiations, sound and malformed.
#include "engine/ui/progress_bar.h"
#include "tests/support/battle_fixture.h"

namespace pipfort {
namespace {

using enum DiceType;
using relay::Array;

using PeerTest = BattleFixture;

// Each of these events carries its own flag or is bound to one board. Dice stand in slot 4 on both
// boards, so an event applied to the wrong side shows up in the twin.
TEST_F(PeerTest, EventsReachTheSideThatTheyName) {
    Start();
    const Dice& own = Put(fire, 1, 4);
    const Dice& theirs = Put(fire, 1, 4, false);
    Put(ice, 1, 5, false);

    Receive(4, Array{3, true, 1, true});
    EXPECT_EQ(theirs.PowerUp(), 3);
    EXPECT_EQ(own.PowerUp(), 1);
    EXPECT_EQ(TextOf("OpponentPowerUp0/Level"), "3");

    Receive(27, Array{R"({"id":4,"isP":true})", 12});
    EXPECT_TRUE(own.IsSilenced());
    EXPECT_FALSE(theirs.IsSilenced());
    Receive(28, Array{12});
    EXPECT_FALSE(own.IsSilenced());

    Receive(9, Array{5, 4});
    EXPECT_EQ(Board(false), "4:ice1 5:fire1");

    // Only the opponent's counter moves: a payload of 2 takes it from 3 to 1, and the user's stays
    // at 3.
    Receive(11, Array{false, 2});
    EXPECT_EQ(View().hpOpponent->Value(), 1);
    EXPECT_EQ(View().hpUser->Value(), 3);

    // The mock's expectations must be set before the events arrive, as a call made earlier would
    // not count towards them.
    EXPECT_CALL(*mobs, NetworkGetTarget(4, 77, true));
    EXPECT_CALL(*mobs, SpawnMob(true, 0.5f, MobSummonType::PORTAL, 3, 0.7f, 0));
    Receive(1, Array{4, 77, true});
    Receive(14, Array{true, 0.5f, 1, 3, 0.7f});

    Receive(26, Array{4, fire});
    Seconds(1);
    EXPECT_EQ(Board(), "4:fire2");
    EXPECT_EQ(log.Count("Malformed"), 0);
}

TEST_F(PeerTest, MalformedEventsChangeNothing) {
    Start();
    Put(fire, 2, 0);
    Put(ice, 2, 0, false);
    EXPECT_CALL(*mobs, SpawnMob).Times(0);
    EXPECT_CALL(*mobs, GetOnMobDie).Times(0);

    // One payload for each way to be wrong: nothing at all, a bare number, broken JSON, JSON
    // without the needed fields, and an array whose elements have the wrong type.
    const std::vector<relay::Value> junk{{}, 1.5, "{", R"({"isP":0})", Array{"x", "y", "z", "w", "v"}};
    for (std::uint8_t code = 0; code <= 60; ++code) {
        const bool hasNoPayload = code == 25 || code == 36 || code == 37;
        if (hasNoPayload) continue;
        for (const relay::Value& payload : junk) Receive(code, payload);
    }
    // Five payloads to each of 35 codes make 175 lines. A new event that takes a payload raises
    // the 35.
    EXPECT_EQ(log.Count("Malformed realtime event"), 35 * std::ssize(junk));

    // From here the payloads have the right shape and only their values are out of range, such as
    // level 6 or slot 15. They follow the count above, so whether they log is left open.
    for (const int level : {0, 6}) Receive(4, Array{level, true, ice, true});
    for (const int slot : {-1, 0, 1, 15}) Receive(9, Array{0, slot});
    for (const int id : {-1, 8}) Receive(39, id);
    for (const int lives : {-1, 3}) Receive(11, Array{false, lives});
    EXPECT_EQ(View().hpOpponent->Value(), 3);
    Receive(0, -50);
    Receive(14, Array{true, 0.5f, 1, 9, 0.7f});
    Receive(10, 99);
    EventController::Invoke<EventMessage::OnEmoteReceived>(8);
    EXPECT_FALSE(Find("PopupEmotion"));
    // Gives any delayed change time to show before the boards are read.
    Seconds(2);
    EXPECT_EQ(Board(), "0:fire2");
    EXPECT_EQ(Board(false), "0:ice2");
    EXPECT_EQ(At(0, false)->PowerUp(), 1);
}

TEST_F(PeerTest, MalformedInstantiationsPutNothingOnABoard) {
    Start();
    for (const char* name : {"", "dice", "dice_", "dice_none", "dice_cheese", "skill_cheese", "mob", "mob_0",
                             "mob_3_1", "mob_0_x", "mob_0_99", "tree_fire"}) {
        // An unknown name yields no object, while a known die with bad data yields an inactive
        // one, which the second loop may therefore dereference.
        EXPECT_FALSE(room->Instantiate(name, {})) << name;
    }
    const std::pair<const char*, Array> dice[] = {{"dice_fire", {}},
                                                  {"dice_fire", {7}},
                                                  {"dice_fire", {"[1]"}},
                                                  {"dice_fire", {R"({"grade":1,"pos":15})"}},
                                                  {"dice_fire", {R"({"grade":8,"pos":0})"}},
                                                  {"dice_fire", {R"({"grade":1,"pos":0,"powerUp":6})"}},
                                                  {"dice_light", {R"({"grade":1,"pos":0})"}}};
    for (const auto& [name, data] : dice) EXPECT_FALSE(room->Instantiate(name, data)->IsActive()) << name;
    Seconds(1);
    EXPECT_EQ(Board(), "");
    EXPECT_EQ(log.Count("Not found light"), 1);
}

}  // namespace
}  // namespace pipfort
