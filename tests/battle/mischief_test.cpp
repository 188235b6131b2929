// A peer whose events and objects are well formed, so that they get past the decoder, but hold any values.
// The fixture fails on an exception; the sanitizers see the rest.
#include "tests/support/mischief.h"

#include <fmt/format.h>

#include "battle/realtime/relay_events.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

// Each round restocks the board and the lanes, sends random events and one random object, and then
// lets the battle run on. All random choices go through `_chance`, and `_deck` must be filled
// before a DiceType is drawn.
class PeerMischief : public MobFixture, public testing::WithParamInterface<GameMode> {
protected:
    // Chooses by type at compile time, and the order of the branches matters. DiceType has to come
    // before the general enum branch, which would otherwise take it. A type that no branch names
    // falls to the last one, so it must be constructible from three ints.
    template <class T>
    T Any() {
        if constexpr (std::same_as<T, bool>) {
            return _chance.OneIn(2);
        } else if constexpr (std::same_as<T, float>) {
            return _chance.AwkwardFloat();
        } else if constexpr (std::same_as<T, int>) {
            // Half of the draws use the ID of a living mob when the chosen side has one. Purely
            // random numbers would rarely name a mob, and handlers that look one up would seldom
            // get further.
            const auto mobs = Mobs(Any<bool>());
            return !mobs.empty() && _chance.OneIn(2) ? _chance.OneOf(mobs)->ID : _chance.AwkwardInt();
        } else if constexpr (std::same_as<T, DiceType>) {
            // One draw in four is an arbitrary number cast to the enum, so it may name no die at
            // all. The others come from the deck in play.
            return _chance.OneIn(4) ? static_cast<T>(_chance.AwkwardInt()) : _chance.OneOf(_deck);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(_chance.Between(-1, 4));
        } else if constexpr (std::same_as<T, SkillModel>) {
            return {Any<int>(), Any<bool>(), Any<float>(), Any<float>(), Any<float>(), Any<float>()};
        } else if constexpr (std::same_as<T, TeleportSkillModel>) {
            return {Any<int>(), Any<bool>(), Any<bool>()};
        } else if constexpr (std::same_as<T, NuclearBulletModel>) {
            return {Any<int>(), Any<int>(), Any<bool>(), Any<float>()};
        } else {
            return {Any<int>(), Any<int>(), Any<int>()};
        }
    }

    template <class... Args>
    relay::Array AnyArray() {
        // Elements of a braced list are evaluated from left to right, so the values are drawn in
        // the order of the event's arguments.
        return {relay_payload::Write(Any<Args>())...};
    }

    template <class... Args>
    void ReceiveAny(const RelayEvent<Args...>& event) {
        const relay::Array values = AnyArray<Args...>();
        // An event of one plain value is sent bare, not in an array. The test for an empty array
        // has to come first, since front() needs an element.
        Receive(event.code, event.isArray || values.empty() ? relay::Value(values) : values.front());
    }

    // All but the two that would end the match.
    void ReceiveEvents() {
        using namespace relay_event;
        // Goes through the events in the order given, each with one chance in three, so about 12
        // of the 36 arrive in a round. The void() gives both arms of the conditional the same
        // type.
        const auto some = [this](const auto&... events) {
            ((_chance.OneIn(3) ? ReceiveAny(events) : void()), ...);
        };
        some(kMobDie, kTarget, kStun, kCriticalHit, kPowerUp, kInfect, kNuclear, kTargetPos, kDeath, kSwap,
             kAssassination, kPoison, kCrack, kPortal, kTeleport, kJoker, kTornado, kHurricaneStage, kSupply,
             kVampire, kButcher, kBlizzard, kAssassinPvE, kSilence, kRemoveSilence, kMeteor, kDispell,
             kRemoveSkillProps, kHeal, kHypnosis, kDegrade, kBossSkillUse, kMutation, kBossWaveStart,
             kBossWavePopup, kEmote);
    }

    void ReceiveObject() {
        const std::string mob =
            fmt::format("mob_{}_{}", _chance.Between(0, 2), _chance.Between(1, kLastBossType));
        // Each name goes with the value types listed beside it, so the values are wild but their
        // count and types fit. Mobs come in a short form of four values and a long one of eight.
        // The whole list is built before one entry is picked.
        const auto [name, data] = _chance.OneOf<std::pair<std::string, relay::Array>>(
            {{mob, AnyArray<bool, bool, int, int>()},
             {mob, AnyArray<bool, bool, int, int, MobSummonType, float, float, float>()},
             {"skill_Lava", AnyArray<float, float, float, float, bool, float, bool>()},
             {"skill_Mine", AnyArray<float, float, bool, float, bool, float, bool, float>()},
             {"skill_Sandswamp", AnyArray<float, float, float, float, float, bool>()},
             {"skill_Barrier", AnyArray<float, float, bool>()},
             {"skill_InfectCloud", AnyArray<float, float, float, float, bool, float, bool>()}});
        room->InstantiateRoomObject(name, data);
    }

    // Events and objects can remove dice and mobs, and later ones would then find little to act
    // on. A call fills one random slot if it is empty and adds a mob when the side has fewer than
    // three.
    void Restock(bool isPlayer) {
        const int slot = _chance.Between(0, static_cast<int>(View().Field(isPlayer).size()) - 1);
        if (!At(slot, isPlayer)) {
            GameController::GetDice(_chance.Between(1, 3), View().Field(isPlayer)[slot], !isPlayer, true,
                                    _chance.OneOf(_deck), false);
        }
        if (Mobs(isPlayer).size() < 3) Spawn(_chance.Between(1, kLastBossType), 1, isPlayer, 100);
    }

    Mischief _chance;
    Deck _deck;
};

TEST_P(PeerMischief, TheBattleGoesOn) {
    match->mode = GetParam();
    for (int type = 1; type <= kDiceTypeCount; ++type) _deck.push_back(static_cast<DiceType>(type));
    // Erasing at random from the full list, instead of drawing five times, keeps the types
    // distinct.
    while (_deck.size() > 5)
        _deck.erase(_deck.begin() + _chance.Between(0, static_cast<int>(_deck.size()) - 1));
    Begin(_deck);
    for (int round = 0; round < Mischief::Rounds(200); ++round) {
        Restock(Any<bool>());
        ReceiveEvents();
        ReceiveObject();
        // Lets what the round started run for a while, so that the next round meets effects still
        // in progress.
        Seconds(0.1);
    }
    EXPECT_GE(SP(), 0);
    // A fresh mob must still come up active, which shows that the battle can go on after all the
    // rounds.
    EXPECT_TRUE(Spawn().Owner().IsActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, PeerMischief, testing::Values(GameMode::PvP, GameMode::PvE));

}  // namespace
}  // namespace pipfort
