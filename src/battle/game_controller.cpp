/*
 * Passes calls from the battle on to the service that owns each matter: the match, the boards, the
 * mobs or the scene. Every function looks its service up at the moment of the call and keeps no
 * state here, so the services have to be in place before the first call. Nearly all are plain
 * forwards; the opponent's SP is the exception, as it may have to be read out of the other
 * player's published properties.
 */
#include "battle/game_controller.h"

#include "battle/board/i_dice_battle_service.h"
#include "battle/i_game_scene_service.h"
#include "battle/realtime/realtime.h"
#include "menu/collection/i_dice_service.h"
#include "mobs/i_mob_service.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {

const std::vector<DiceAttributes>& GameController::OpponentDeckList() {
    return Service<IMatchmakingService>()->OpponentDeckList();
}

const std::vector<DiceAttributes>& GameController::UserDeckList() {
    return Service<IMatchmakingService>()->UserDeckList();
}

void GameController::SetDeckAim(bool isPlayer, DiceType type, DiceAttackTargetType aim) {
    Service<IMatchmakingService>()->SetDeckAim(isPlayer, type, aim);
}

// The return type is looked up outside the class and so means the enum, while inside the class the
// same name means this function.
GameMode GameController::GameMode() {
    return Service<IMatchmakingService>()->GameMode();
}

bool GameController::IsBot() {
    return Service<IMatchmakingService>()->IsBot();
}

void GameController::MatchmakingAdd(bool isPvp, int gameID) {
    Service<IMatchmakingService>()->MatchmakingAdd(isPvp, gameID);
}

void GameController::MatchmakingRemove() {
    Service<IMatchmakingService>()->MatchmakingRemove();
}

void GameController::GameLeave(bool isGiveUp) {
    Service<IMatchmakingService>()->GameLeave(isGiveUp);
}

void GameController::GameMobDone(bool isPlayer, bool isBoss) {
    Service<IMatchmakingService>()->GameMobDone(isPlayer, isBoss);
}

void GameController::Assassination(bool isBot) {
    Service<IDiceBattleService>()->DiceAssassinSkill(isBot);
}

void GameController::DestroyDice(const std::vector<Ref<Dice>>& dices) {
    Service<IDiceBattleService>()->DestroyDice(dices);
}

// Returns nothing; the tower itself is handed over, so an answer can reach the caller only through
// it or through the service's state.
void GameController::GetTargetPos(Tower& tower) {
    Service<IDiceBattleService>()->GetTargetPos(tower);
}

void GameController::CriticalHit(Tower& tower) {
    Service<IDiceBattleService>()->CriticalHit(tower);
}

void GameController::GetDice(int grade, Ref<DiceSlot> parent, bool isBot, bool isFree, DiceType type,
                             bool isSummoned) {
    Service<IDiceBattleService>()->OnGetDice(grade, parent, isBot, isFree, type, isSummoned);
}

// The dictionary comes from the dice service of the collection, not from the board service.
// Dice::OnDragging asks for it on each die that has to judge a merge.
const MergeDictionary& GameController::GetMergeDictionary() {
    return Service<IDiceService>()->MergeDictionary();
}

// Expects plain JSON: GameSceneManager::SyncMobs has already unzipped the message and updated its
// lag by the time it calls this.
void GameController::GetSyncMobs(const std::string& json) {
    Service<IMobService>()->GetSyncMobs(json);
}

void GameController::SpawnMob(bool isPlayer, float hpMultiplayer, MobSummonType summonType, int type,
                              float startPoint, float absHp) {
    Service<IMobService>()->SpawnMob(isPlayer, hpMultiplayer, summonType, type, startPoint, absHp);
}

void GameController::MobInit(bool isPlayer, bool isLaid, int id, int waveCount, Mob& mobInstance) {
    Service<IMobService>()->MobInit(isPlayer, isLaid, id, waveCount, mobInstance);
}

void GameController::BossSkillInit(const std::string& skillId, BossSkill& skillInstance) {
    Service<IMobService>()->BossSkillInit(skillId, skillInstance);
}

// The three floats at the end stand side by side, so swapping two of them still compiles. SpawnMob
// takes the health multiplier before the summon type, this function after it.
void GameController::CustomMobInit(bool isPlayer, int id, int waveCount, Mob& mobInstance,
                                   MobSummonType summonType, float hpMultiplayer, float startPoint,
                                   float absHp) {
    Service<IMobService>()->CustomMobInit(isPlayer, id, waveCount, mobInstance, summonType, hpMultiplayer,
                                          startPoint, absHp);
}

void GameController::OnDamage(float damage, bool criticalHit, Mob& mob) {
    Service<IMobService>()->OnDamage(damage, criticalHit, mob);
}

void GameController::OnHeal(float value, Mob& mob) {
    Service<IMobService>()->OnHeal(value, mob);
}

void GameController::GetMobTarget(Dice& dice) {
    Service<IMobService>()->GetMobTarget(dice);
}

int GameController::UserSp() {
    return Service<IGameSceneService>()->UserData().userSP;
}

// Whether anyone else is in the room picks the source, not IsBot.
int GameController::OpponentSp() {
    const auto others = Realtime().OtherPlayers();
    // With nobody else present the local scene holds the opponent's data, so its SP is read
    // directly.
    if (others.empty()) return Service<IGameSceneService>()->OppUserData().userSP;
    // The other client publishes its data as JSON under one property; the value is as fresh as the
    // last update received.
    const auto json = relay::Find<std::string>(others.front()->properties, kUserDataProperty);
    // A missing property and JSON that FromJson rejects both end as an empty optional, and so as 0
    // below.
    const auto side = json ? UserDataModel::FromJson(*json) : std::nullopt;
    return side ? side->userSP : 0;
}

void GameController::InfoPopup(const std::string& prefix, float value, float fontSize, Vec2 position,
                               Color color, bool priority) {
    Service<IGameSceneService>()->InfoPopup(prefix, value, fontSize, position, color, priority);
}

void GameController::PowerUp(DiceType diceType, bool isBot) {
    Service<IGameSceneService>()->PowerUp(diceType, isBot);
}

void GameController::OnPlayerDamage(bool isPlayer, int damage) {
    Service<IGameSceneService>()->OnPlayerDamage(isPlayer, damage);
}

void GameController::PlusSP(int sp, bool isPlayer) {
    Service<IGameSceneService>()->PlusSP(sp, isPlayer);
}

}  // namespace pipfort
