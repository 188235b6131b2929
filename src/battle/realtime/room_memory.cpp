#include "battle/realtime/room_memory.h"

#include <algorithm>

#include "app/bus/event_controller.h"
#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "battle/records/skill_model.h"
#include "combat/skills/dice_skill.h"
#include "engine/ui/progress_bar.h"
#include "relay/network_view.h"

namespace pipfort::room_memory {
namespace {

// The relay's time.
constexpr const char* kMatchStartKey = "matchStart";
// [the writer's seat, the writer's lives, the other side's lives]
constexpr const char* kLivesKey = "lives";
// A list of [the die's creator, its serial, the id of the boss that silences it or 0, whether it is
// hypnotized, the id of the boss that its skill waits for or 0]. A die is silenced by the first of two bosses
// and its skill by the later one.
constexpr const char* kCursesKey = "curses";

template <class T>
std::optional<T> Stored(const char* key) {
    const relay::Room* room = Realtime().CurrentRoom();
    return room ? relay::Find<T>(room->properties, key) : std::nullopt;
}

void Store(const char* key, relay::Value value) {
    if (Realtime().IsMasterClient()) Realtime().SetRoomProperties({{key, std::move(value)}});
}

ProgressBar& LifeBar(bool isPlayer) {
    const GameSceneManager& view = *GameSceneManager::Instance();
    return *(GameController::IsPvE() ? view.hpPvE : isPlayer ? view.hpUser : view.hpOpponent);
}

std::vector<Ref<Dice>> AllDice() {
    const GameSceneManager& view = *GameSceneManager::Instance();
    std::vector<Ref<Dice>> all = DiceOn(view.Field(true));
    std::ranges::copy(DiceOn(view.Field(false)), std::back_inserter(all));
    return all;
}

}  // namespace

void StoreMatchStart() {
    if (!Stored<relay::ServerTime>(kMatchStartKey)) Store(kMatchStartKey, Realtime().Now());
}

void RestoreClock() {
    const auto start = Stored<relay::ServerTime>(kMatchStartKey);
    if (!start) return;
    const int milliseconds = std::max(relay::MillisecondsBetween(*start, Realtime().Now()), 0);
    GameSceneManager::Instance()->timer = static_cast<float>(milliseconds) / 1000;
}

void StoreLives() {
    Store(kLivesKey,
          relay::Array{Realtime().LocalPlayer().seat, LifeBar(true).Value(), LifeBar(false).Value()});
}

void RestoreLives() {
    const auto stored =
        relay::Unpack<relay::Seat, float, float>(Stored<relay::Array>(kLivesKey).value_or(relay::Array()));
    if (!stored) return;
    const auto [writer, writersLives, otherLives] = *stored;
    const bool isOwn = writer == Realtime().LocalPlayer().seat;
    LifeBar(isOwn).SetValue(writersLives);
    LifeBar(!isOwn).SetValue(otherLives);
}

void StoreCurses() {
    relay::Array curses;
    for (const Ref<Dice>& dice : AllDice()) {
        const StandingSkill* skill = dice->Owner().Get<StandingSkill>();
        const int skillBossId = skill ? skill->SilencedBy() : 0;
        if (!dice->IsSilenced() && !dice->IsHypnotized() && skillBossId == 0) continue;
        const relay::ViewId id = dice->RelayView().Id();
        curses.emplace_back(
            relay::Array{id.creator, id.serial, dice->SilencedBy(), dice->IsHypnotized(), skillBossId});
    }
    Store(kCursesKey, std::move(curses));
}

void RestoreCurses() {
    const std::vector<Ref<Dice>> all = AllDice();
    for (const relay::Value& entry : Stored<relay::Array>(kCursesKey).value_or(relay::Array())) {
        const auto curse = relay::Unpack<relay::Seat, int, int, bool>(entry);
        if (!curse) continue;
        const auto [creator, serial, bossId, isHypnotized] = *curse;
        const auto found = std::ranges::find(all, relay::ViewId{creator, serial},
                                             [](const Ref<Dice>& dice) { return dice->RelayView().Id(); });
        if (found == all.end()) continue;
        Dice& dice = **found;
        if (isHypnotized) dice.HypnosisEffect();
        // On the bus, on the master as on the other client, since the die's skills listen as well: the die
        // keeps the first boss, and its skill the last.
        // Older games wrote no skill's boss: their skills waited for the die's.
        const auto withSkill = relay::Unpack<relay::Seat, int, int, bool, int>(entry);
        const int skillBossId = withSkill ? std::get<4>(*withSkill) : bossId;
        const SkillModel slot{.id = dice.diceSlot->index, .isP = dice.isPlayer};
        for (const int boss : {int{bossId}, skillBossId}) {
            if (boss != 0) EventController::Invoke<EventMessage::SendSilence>(slot, int{boss});
        }
    }
}

}  // namespace pipfort::room_memory
