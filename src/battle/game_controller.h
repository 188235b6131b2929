// The facade through which dice, towers, mobs and the bot reach the services of the battle.
#pragma once

#include <string>
#include <vector>

#include "app/container/facade.h"
#include "battle/dice/dice_attributes.h"
#include "battle/game_mode.h"
#include "battle/mob_summon_type.h"
#include "engine/base/geometry.h"

namespace pipfort {

// Forward declarations are enough for references and Ref parameters here; a caller that uses the
// members of one of these types includes its header itself.
class BossSkill;
class Dice;
class DiceSlot;
class MergeDictionary;
class Mob;
class Tower;

// All the calls are static, so a caller needs no instance and holds no pointer to a service.
class GameController final : public Facade<GameController> {
public:
    using Facade::Facade;

    // The match.
    static const std::vector<DiceAttributes>& OpponentDeckList();
    static const std::vector<DiceAttributes>& UserDeckList();
    static void SetDeckAim(bool isPlayer, DiceType type, DiceAttackTargetType aim);
    // The enum is written with its namespace because the function hides its name within the class.
    static pipfort::GameMode GameMode();
    // Asks the match service anew on each call, so the answer follows the current match.
    static bool IsPvE() { return GameMode() == pipfort::GameMode::PvE; }
    static bool IsBot();
    static void MatchmakingAdd(bool isPvp, int gameID);
    static void MatchmakingRemove();
    static void GameLeave(bool isGiveUp);
    static void GameMobDone(bool isPlayer, bool isBoss);

    // The boards.
    static void Assassination(bool isBot);
    static void DestroyDice(const std::vector<Ref<Dice>>& dices);
    static void GetTargetPos(Tower& tower);
    static void CriticalHit(Tower& tower);
    // The dice button asks with grade 1, a null parent and DiceType::none, so null and none are
    // ordinary arguments here.
    static void GetDice(int grade, Ref<DiceSlot> parent, bool isBot, bool isFree, DiceType type,
                        bool isSummoned);
    // The rules that decide which dice may merge; a drag uses them to dim the dice that do not
    // fit.
    static const MergeDictionary& GetMergeDictionary();

    // The mobs.
    static void GetSyncMobs(const std::string& json);
    // hpMultiplayer is a factor on health, whereas absHp at the end is a separate value of its
    // own.
    static void SpawnMob(bool isPlayer, float hpMultiplayer, MobSummonType summonType, int type,
                         float startPoint, float absHp);
    static void MobInit(bool isPlayer, bool isLaid, int id, int waveCount, Mob& mobInstance);
    static void BossSkillInit(const std::string& skillId, BossSkill& skillInstance);
    static void CustomMobInit(bool isPlayer, int id, int waveCount, Mob& mobInstance,
                              MobSummonType summonType, float hpMultiplayer, float startPoint, float absHp);
    // Damage and healing both name the mob last and by reference, so the caller must have a live
    // one.
    static void OnDamage(float damage, bool criticalHit, Mob& mob);
    static void OnHeal(float value, Mob& mob);
    static void GetMobTarget(Dice& dice);

    // SP, power-ups and lives.
    static int UserSp();
    // The bot's SP, or what the other player has last published; 0 when that is unreadable.
    static int OpponentSp();
    // The position is a Vec2 and the number travels apart from its prefix, so callers do not
    // format the text themselves.
    static void InfoPopup(const std::string& prefix, float value, float fontSize, Vec2 position, Color color,
                          bool priority);
    static void PowerUp(DiceType diceType, bool isBot);
    static void OnPlayerDamage(bool isPlayer, int damage);
    static void PlusSP(int sp, bool isPlayer);
};

}  // namespace pipfort
