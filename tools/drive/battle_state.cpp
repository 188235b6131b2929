/*
 * Turns the running battle into JSON fields. AddBattleState reads the scene's singleton, picks the
 * PvE or PvP widgets and lets the helpers list dice, power-ups and mobs. It changes nothing in the
 * game, and some numbers are read back from the labels on screen.
 */
#include "tools/drive/battle_state.h"

#include <cmath>

#include "battle/board/dice_power_up.h"
#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "engine/base/numbers.h"
#include "engine/ui/progress_bar.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"

namespace pipfort::drive {
namespace {

// The number that a label ends in; 0 when it has none.
int LastNumber(const Text& label) {
    // "Wave 12" has its last non-digit at 4, so the text from 5 on, "12", is parsed. For a label
    // of digits alone the search gives npos, and adding 1 wraps to 0: the whole text.
    const std::string text = label.GetText();
    return ParseInt(text.substr(text.find_last_not_of("0123456789") + 1)).value_or(0);
}

// Each entry names its slot, so a die's place must not be taken from its position in the array.
// The interval is rounded in double: 0.456 goes out as 0.46, without a float's long tail.
Json Board(const DiceSlots& slots) {
    Json board = Json::array();
    for (const Ref<Dice>& dice : DiceOn(slots)) {
        board.push_back({{"slot", dice->diceSlot->index},
                         {"type", DiceTypeName(dice->Type())},
                         {"grade", dice->CurrentGrade()},
                         {"powerUp", dice->PowerUp()},
                         {"interval", std::round(double{dice->AttackSpeed()} * 100) / 100},
                         {"silenced", dice->IsSilenced()},
                         {"hypnotized", dice->IsHypnotized()}});
    }
    return board;
}

Json PowerUps(const std::vector<Ref<DicePowerUp>>& buttons) {
    Json levels = Json::array();
    for (const Ref<DicePowerUp>& button : buttons) {
        levels.push_back({{"type", DiceTypeName(button->diceType)}, {"level", button->powerUpLevel}});
    }
    return levels;
}

// Joins three pools into one list. Which side a mob belongs to is told by "own", not by its place
// in the list.
Json Mobs(const GameSceneManager& view) {
    Json mobs = Json::array();
    for (const auto& pool :
         {view.mobPoolingObjects, view.opponentPoolingObjects, view.mobPoolingObjectsPvE}) {
        for (const Ref<Mob>& mob : pool->ActiveMobs()) {
            mobs.push_back({{"id", mob->ID},
                            {"type", mob->mobType},
                            {"own", mob->isPlayer},
                            {"portal", mob->mobSummonType == MobSummonType::PORTAL},
                            {"hp", mob->HP()},
                            {"distance", mob->Distance()},
                            {"progress", mob->Progress()}});
        }
    }
    return mobs;
}

}  // namespace

void AddBattleState(Json& answer) {
    // Without a battle scene the answer stays as it came, which is also how a client can tell.
    if (!GameSceneManager::Instance()) return;
    const GameSceneManager& view = *GameSceneManager::Instance();
    const bool isPvE = GameController::IsPvE();
    answer["mode"] = isPvE ? "PvE" : "PvP";
    answer["master"] = Realtime().IsMasterClient();
    answer["clock"] = view.timer;
    answer["wave"] = LastNumber(isPvE ? *view.waveCountPvEText : *view.waveCountText);
    answer["sp"] = GameController::UserSp();
    answer["price"] = LastNumber(*view.priceText);
    // In PvE both sides read the same bar, so "lives" and "opponentLives" are equal there.
    answer["lives"] = RoundToInt((isPvE ? view.hpPvE : view.hpUser)->Value());
    answer["opponentLives"] = RoundToInt((isPvE ? view.hpPvE : view.hpOpponent)->Value());
    answer["board"] = Board(view.Field(true));
    answer["opponentBoard"] = Board(view.Field(false));
    answer["powerUps"] = PowerUps(view.PowerUps(true));
    answer["opponentPowerUps"] = PowerUps(view.PowerUps(false));
    answer["mobs"] = Mobs(view);
}

}  // namespace pipfort::drive
