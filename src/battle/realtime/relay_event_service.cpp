/*
 * Keeps a table from event code to a receiver that decodes the payload and then calls a battle
 * service or raises bus messages. The constructor fills the table and only then registers with the
 * realtime client, whose OnEvent calls look up the code and run the receiver. A receiver answers
 * false when decoding fails or its handler refuses the values, and OnEvent logs that.
 */
#include "battle/realtime/relay_event_service.h"

#include "app/bus/event_controller.h"
#include "battle/board/merge_actions.h"
#include "battle/dice/dice_address.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "battle/social/i_emote_service.h"

namespace pipfort {
namespace {

using namespace relay_event;

constexpr int kMostLivesPerLeak = 2;

// The side is the portal die's as its owner sees it, which makes it the victim's path as seen from here.
bool SpawnPortalMobs(bool side, float hpMultiplier, MobSummonType summonType, int type, float startPoint) {
    // Any other mob, a boss for one, is not the peer's to ask for.
    if (summonType != MobSummonType::PORTAL || type != kPortalMobType) return false;
    // The request is valid but the master alone spawns, so other clients answer true to keep it
    // from being logged as malformed.
    if (!Realtime().IsMasterClient()) return true;
    GameController::SpawnMob(side, hpMultiplier, summonType, type, startPoint, 0);
    // In co-op both paths get a mob: a request for side true spawns one on true and one on false.
    if (GameController::IsPvE())
        GameController::SpawnMob(!side, hpMultiplier, summonType, type, startPoint, 0);
    return true;
}

bool ReceiveEmote(int id) {
    if (id < 0 || id >= kEmoteCount) return false;
    EventController::Invoke<EventMessage::OnEmoteReceived>(id);
    return true;
}

template <EventMessage Message, class... More>
auto CurseRaiser() {
    // An address that UpToDate no longer resolves is dropped quietly. The lambda returns nothing,
    // so this still counts as handled and is not logged.
    return [](const SkillModel& address, const More&... more) {
        if (const auto current = UpToDate(address)) EventController::Invoke<Message>(*current, more...);
    };
}

}  // namespace

template <class Handler, class... Args>
void RelayEventService::On(const RelayEvent<Args...>& event, Handler handler) {
    // The event is captured by value, since it may be a temporary, as for kPowerUp. Registering a
    // code a second time replaces its first receiver.
    _receivers[event.code] = [event, handler](const relay::Value& payload) {
        const auto values = event.Decode(payload);
        if (!values) return false;
        // A handler without a result cannot refuse, so decoding alone decides whether its event
        // was well formed.
        if constexpr (std::is_void_v<std::invoke_result_t<Handler, Args...>>) {
            std::apply(handler, *values);
            return true;
        } else {
            return std::apply(handler, *values);
        }
    };
}

template <EventMessage... Messages, class... Args>
void RelayEventService::Raise(const RelayEvent<Args...>& event) {
    // The messages are raised one after another in the order of the template arguments, each with
    // the same values.
    On(event, [](const Args&... values) { (EventController::Invoke<Messages>(values...), ...); });
}

RelayEventService::RelayEventService(IGameSceneService& gameSceneService,
                                     IDiceBattleService& diceBattleService, IMobService& mobService) {
    On(kMobDie, [&mobService](int reward) {
        // A reward of 0 is accepted; only a negative one is refused.
        if (reward < 0) return false;
        mobService.GetOnMobDie(reward);
        return true;
    });
    On(kTarget, std::bind_front(&IMobService::NetworkGetTarget, &mobService));
    On(kSwap, std::bind_front(&IDiceBattleService::Swap, &diceBattleService));
    On(kPlayerDamage, [&gameSceneService](bool side, int lives) {
        if (lives < 1 || lives > kMostLivesPerLeak) return false;
        gameSceneService.OnPlayerDamage(side, lives);
        return true;
    });
    // The last element is not read.
    On(RelayEvent<int, bool, DiceType>{kPowerUp.code},
       [&gameSceneService](int level, bool side, DiceType type) {
           if (level < 1 || level > kMaxPowerUpLevel) return false;
           // This event carries the side as the sender sees it, hence the negation: the sender's
           // true is false here.
           gameSceneService.SetPowerUp(level, !side, type, true);
           return true;
       });
    // kPortalPvE shares this code. Its sixth value is beyond the five decoded here, so one
    // receiver serves both forms.
    On(kPortal, SpawnPortalMobs);
    On(kEmote, ReceiveEmote);
    RouteToBus();
    Realtime().AddListener(*this);
}

void RelayEventService::RouteToBus() {
    using enum EventMessage;
    Raise<SendStun>(kStun);
    Raise<SendCriticalHit>(kCriticalHit);
    Raise<SendInfect>(kInfect);
    Raise<SendNuclear>(kNuclear);
    Raise<SendTargetPos>(kTargetPos);
    Raise<SendDeath>(kDeath);
    Raise<SendAssassination>(kAssassination);
    Raise<SendPoison>(kPoison);
    Raise<SendCrack>(kCrack);
    Raise<SendTeleport>(kTeleport);
    Raise<SendJokerEffect>(kJoker);
    Raise<SendTornado>(kTornado);
    Raise<SendHurricaneStage, SendHurricaneTower>(kHurricaneStage);
    Raise<SendSupplyEffect>(kSupply);
    Raise<SendVampire>(kVampire);
    Raise<SendButcher>(kButcher);
    Raise<SendBlizzard, SendBlizzardEffect>(kBlizzard);
    Raise<GameOver>(kGameOver);
    Raise<SendAssassinPvE>(kAssassinPvE);
    On(kSilence, CurseRaiser<SendSilence, int>());
    Raise<RemoveSilence>(kRemoveSilence);
    On(kMeteor, CurseRaiser<SendMeteor>());
    Raise<OnDispell>(kDispell);
    Raise<RemoveSkillProps>(kRemoveSkillProps);
    Raise<SendHeal>(kHeal);
    On(kHypnosis, CurseRaiser<SendHypnosis>());
    Raise<SendDegrade>(kDegrade);
    Raise<BossSkillUse>(kBossSkillUse);
    Raise<SendMutation>(kMutation);
    Raise<SendBossWaveStart>(kBossWaveStart);
    Raise<OnBossWavePopup>(kBossWavePopup);
}

void RelayEventService::OnEvent(std::uint8_t code, const relay::Value& payload,
                                const relay::MessageInfo& /*info*/) {
    const auto receiver = _receivers.find(code);
    // A code without a receiver is ignored without a log entry.
    if (receiver != _receivers.end() && !receiver->second(payload)) {
        Log::Error("Malformed realtime event {}", code);
    }
}

void RelayEventService::Dispose() {
    Log::Error("RelayEventService is disposed");
    // The client was given this object by reference, so it must be unregistered before the service
    // is destroyed.
    Realtime().RemoveListener(*this);
}

}  // namespace pipfort
