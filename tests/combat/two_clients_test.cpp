// Combat in a room of the real relay, beside a bare client that takes and gives back the master role.
#include "battle/field_layout.h"
#include "battle/realtime/relay_events.h"
#include "battle/records/user_data_model.h"
#include "combat/bosses/boss_skill.h"
#include "combat/skills/dice_elemental_skill.h"
#include "mobs/path/bezier_spline.h"
#include "mobs/slot_lanes.h"
#include "relay/object_pool.h"
#include "tests/combat/arena.h"
#include "tests/support/local_server.h"

namespace pipfort {
namespace {

// An event code that the game does not use.
constexpr std::uint8_t kMarkerCode = 200;

// Makes plain objects for the peer. Both clients live in one process, and the prefix keeps the
// peer's copies apart from the game's when one is looked up by name.
struct BarePool : relay::ObjectPool {
    Object* Instantiate(const std::string& name, bool /*isCreatedLocally*/) override {
        return &Object::Instantiate({"peer's " + name, {}, {}}, nullptr, false);
    }
    void Destroy(Object& object) override { object.Destroy(); }
};

// Puts the game's own client and a peer into one room on a local server. The fixture listens on
// the peer's side, so what it hears has really gone over the wire.
class TwoClients : public Arena, private relay::Listener {
protected:
    ~TwoClients() override { peer.RemoveListener(*this); }

    // The game comes first, and so is the master.
    void Meet(DiceType type, const Effects& effects) {
        Open(type, effects);
        room->SetOfflineMode(false);
        peer.SetPool(std::make_unique<BarePool>());
        peer.AddListener(*this);
        // One client is connected and in the room before the next one starts; connecting them
        // together would leave it open who becomes master.
        for (relay::Client* client : {&*room, &peer}) {
            const LocalServer::Account account = _server.CreateAccount();
            client->Connect({relay::RelayUrl(_server.SocketUrl("/game")), std::to_string(account.id),
                             account.token, "1"});
            client->JoinOrCreateRoom("match", {.maxPlayers = 2});
            Await([&] { return client->InRoom(); });
        }
        // The peer being in the room doesn't mean that the game knows of it yet, and Pass needs
        // the other player to be listed.
        Await([&] { return !room->OtherPlayers().empty(); });
    }

    // Until both have heard of it.
    void Pass(relay::Client& from, relay::Client& to) {
        from.SetMasterClient(*from.OtherPlayers().at(0));
        Await([&] { return to.IsMasterClient() && !from.IsMasterClient(); });
    }

    // With the game's clock standing.
    void Await(const std::function<bool()>& condition) {
        const auto turn = [this] {
            _server.Pump();
            engine->RunFrame();
        };
        // Throws on a timeout, so a test ends there and doesn't go on from a state that it never
        // reached. PlayUntil returns false for the same case, and its caller has to check.
        if (!PumpEventsUntil(condition, turn)) throw std::runtime_error("the condition was not met in time");
    }

    // With the game's clock going, for as long as what comes over the wire may take on a busy machine.
    bool PlayUntil(const std::function<bool()>& condition) {
        constexpr double kStride = 0.05;
        return PumpEventsUntil(condition, [this] {
            _server.Pump();
            Seconds(kStride);
        });
    }

    template <class... Args>
    std::tuple<Args...> Heard(const RelayEvent<Args...>& event) {
        // An event that came before the call counts as well, since payloads are kept. With several
        // of one code the latest is decoded, and a payload that doesn't decode throws.
        Await([&] { return _heard.contains(event.code); });
        return event.Decode(_heard.at(event.code)).value();
    }

    relay::Client peer{sockets};
    // The codes of the events that the peer heard, in order.
    std::vector<std::uint8_t> heardCodes;

private:
    void OnEvent(std::uint8_t code, const relay::Value& payload, const relay::MessageInfo&) override {
        _heard[code] = payload;
        heardCodes.push_back(code);
    }

    LocalServer _server;
    std::map<std::uint8_t, relay::Value> _heard;
};

TEST_F(TwoClients, AnEffectOnThePartnersMobIsAnnouncedWithThatMobsSide) {
    match->mode = GameMode::PvE;
    Meet(DiceType::vampire, {4, 3});
    const Mob& mob = Stand(7, 1, false);
    Put(DiceType::vampire, 1, 2);
    Seconds(1.3);
    const auto [mark] = Heard(relay_event::kVampire);
    // The mob is on the game's false side, yet the event carries true. The last two values are the
    // die's effects, 4 and 3, in their order.
    EXPECT_EQ(std::tuple(mark.id, mark.isP, mark.v1, mark.v2), std::tuple(mob.ID, true, 4, 3));
}

TEST_F(TwoClients, AnEnergyDieDrawsOnItsOwnSidesSP) {
    Meet(DiceType::energy, {10});
    UserDataModel side;
    side.userSP = 700;
    peer.SetLocalPlayerProperties({{kUserDataProperty, side.ToJson()}});
    // The die's damage depends on this property, so the first shot must not come before the game
    // has received it.
    Await([&] { return room->OtherPlayers().at(0)->properties.contains(kUserDataProperty); });
    const Mob& mob = Stand(6, 1, false);
    Put(DiceType::energy, 1, 2, false);
    Seconds(1.3);
    // The shot's own 10 and 10 percent of the 700 SP on the die's side make 80.
    EXPECT_THAT(Taken(mob), testing::ElementsAre(80));
}

TEST_F(TwoClients, StandingDiceShootAndCastOnlyOnceThisClientIsTheMaster) {
    Meet(DiceType::hurricane, {1, 1, 1, 200, 400});
    Pass(*room, peer);
    Stand(6);
    const Dice& dice = Put(DiceType::hurricane, 1, 2);
    // This is longer than the 1.2 seconds after which the die has shot as master below, so the
    // zero isn't just a matter of waiting too little.
    Seconds(1.5);
    EXPECT_EQ(std::tuple(dice.shootCount, dice.AttackSpeed()), std::tuple(0, 1));

    Pass(peer, *room);
    Seconds(1.2);
    // The speed of 0.25 fits the last effect, 400 percent: 100 / 400. The shot and the cast both
    // happen without the die being placed anew.
    EXPECT_EQ(std::tuple(dice.shootCount, dice.AttackSpeed()), std::tuple(1, 0.25f));
    EXPECT_EQ(Heard(relay_event::kHurricaneStage), std::tuple(2, 3, false));
}

TEST_F(TwoClients, ANewMasterClearsAwayTheZonesThatRanOutBeforeItsTime) {
    Meet(kPlain, {});
    Pass(*room, peer);
    const Mob& mob = Stand(3, 1, false);
    peer.InstantiateRoomObject("skill_Lava", {1.0f, 1.0f, 0.3f, 0.5f, true, 8.0f, false});
    peer.InstantiateRoomObject("skill_InfectCloud", {1.0f, 1.0f, 0.3f, 0.5f, true, 8.0f, false});
    peer.InstantiateRoomObject("skill_Sandswamp", {0.3f, 0.5f, 20.0f, 50.0f, 8.0f, true});
    peer.InstantiateRoomObject("skill_Barrier", {0.3f, 8.0f, true});
    peer.InstantiateRoomObject("skill_Mine", {70.0f, 0.7f, false, 0.0f, true, 3.0f, false, 0.3f});
    // The mine was created last and events arrive in order, so once it is there the other four are
    // too.
    Await([] { return !Zones("Mine").empty(); });
    Seconds(1);
    // A second is more than the zones were given, but this client isn't the master and must leave
    // all five in place.
    EXPECT_EQ(View().skillParent->ChildCount(), 5);
    // The sender's own side is the other one here.
    EXPECT_LT(Distance(Zones("Lava").at(0)->WorldPosition(), SlotLanes::Path(false).GetPositionAtDistance(8)),
              0.01f);

    Pass(peer, *room);
    Seconds(0.7);
    EXPECT_EQ(View().skillParent->ChildCount(), 0);
    // The mine lies at the mob's distance of 3 and still goes off, once, when the new master
    // clears it away. The lava and the cloud at 8 don't reach the mob.
    EXPECT_THAT(Taken(mob), testing::ElementsAre(70));
}

TEST_F(TwoClients, WhatTheOldMasterLeftUndoneDoesNotLastForGood) {
    Meet(kPlain, {});
    ON_CALL(*mobs, BossSkillInit).WillByDefault([](const std::string&, BossSkill& skill) { skill.Init({}); });
    Dice& dice = Put(kPlain, 1, 2);
    Pass(*room, peer);
    Mob& dissolving = Stand(3);
    dissolving.BossStartEffect();
    const Mob& arriving = Stand(11.9f, kBoss);
    // The silence is tied to the ID of a boss close to the end of the lane, so it should go when
    // that boss does.
    dice.SilenceEffect(arriving.ID);
    Seconds(2);
    // Without the master role the game neither lifts the silence nor removes the dissolving mob,
    // however long it waits.
    EXPECT_TRUE(dice.IsSilenced());
    EXPECT_TRUE(dissolving.IsActive());

    Pass(peer, *room);
    // The change of master is announced to the game's listeners by hand, with this client's own ID
    // as the new master.
    EventController::Invoke<EventMessage::OnMasterClientSwitched>(room->LocalPlayer().userId);
    Seconds(0.1);
    EXPECT_FALSE(dice.IsSilenced());
    EXPECT_FALSE(dissolving.IsActive());
}

// Whatever the skills send as they let go of their neighbours reaches the other client before the swap.
TEST_F(TwoClients, ACastlingIsSentOnceTheSkillsHaveLetGo) {
    // Sends an event of its own from within PreSwap, in the place of whatever a skill might send
    // at that moment.
    struct Marker : Tracked {
        explicit Marker(relay::Client& room) : room(room) {}
        void OnPreSwap() { room.SendEvent(kMarkerCode); }
        relay::Client& room;
    } marker{*room};
    Meet(DiceType::castling, {});
    EventController::AddListener<EventMessage::PreSwap>(&marker, &Marker::OnPreSwap);
    Put(DiceType::castling, 1, 0);
    Put(kPlain, 1, 9);
    Drag(0, 9);
    // The marker is a local object, so it has to be taken off the listeners before it goes out of
    // scope.
    EventController::RemoveListener<EventMessage::PreSwap>(&marker, &Marker::OnPreSwap);
    // Used only to wait. The relay keeps the order, so a marker sent before the swap has arrived
    // by the time the swap has.
    Heard(relay_event::kSwap);
    std::erase_if(heardCodes,
                  [](std::uint8_t code) { return code != kMarkerCode && code != relay_event::kSwap.code; });
    EXPECT_THAT(heardCodes, testing::ElementsAre(kMarkerCode, relay_event::kSwap.code));
}

TEST_F(TwoClients, OrbsTakeOnlyTheNumbersBeforeTheEndOfAnAngleList) {
    Meet(DiceType::elemental, {2, 1000000, 1.4f});
    Put(DiceType::elemental, 4, 2);
    // The peer's copy of the die is made when the news of it arrives, and the call below goes out
    // through that copy's view.
    Await([] { return Find("peer's dice_elemental") != nullptr; });
    Find("peer's dice_elemental")
        ->Get<relay::NetworkView>()
        ->Call("SyncProjectilesPos", relay::Recipients::Others, {10.0, "text", 999, 40.0});
    const auto angles = [this] {
        Numbers found;
        for (const auto* orb : View().effectParent->GetAllInTree<ElementalProjectile>())
            found.push_back(orb->angle);
        return found;
    };
    // The list may come before the orbs are made, and then waits for them. Only the first orb's angle is in
    // it, which turns that orb by more than a quarter.
    ASSERT_TRUE(PlayUntil([&] { return angles().size() == 4 && angles().front() > 90; }));
    // The text ends the list, so neither 999 nor 40 is used. The other three orbs keep the places
    // that four orbs start with, a quarter turn apart.
    EXPECT_THAT(angles(), testing::Pointwise(testing::FloatNear(0.01f), {280, 90, 180, 270}));
}

}  // namespace
}  // namespace pipfort
