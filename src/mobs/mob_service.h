// The mob service of the battle scene: it starts and stops the waves and the sync with the match and the
// master role, sets up the mobs that the room creates, and settles every hit on them.
#pragma once

#include "app/bus/subscriptions.h"
#include "combat/bosses/board_curses.h"
#include "mobs/i_mob_service.h"
#include "mobs/mob_spawner.h"
#include "mobs/mob_targeting.h"
#include "mobs/number_places.h"
#include "mobs/waves/wave_director.h"

namespace pipfort {

class ICharacterService;
struct NumberStyle;

// The methods are split over two sources: one follows the match and sets up mobs, the other deals
// with targets, hits and kills. Both share the spawner and the game over flag.
class MobService final : public IMobService {
public:
    using Dependencies = Inject<ICharacterService, IServerService, IGameSceneService, IMatchmakingService>;
    MobService(ICharacterService& characterService, IServerService& serverService,
               IGameSceneService& gameSceneService, IMatchmakingService& matchmakingService);
    void Dispose() override;

    void GetMobTarget(Dice& dice) override;
    // A negative damage kills.
    void OnDamage(float damage, bool criticalHit, Mob& mob) override;
    void OnHeal(float value, Mob& mob) override;
    void GetSyncMobs(const std::string& json) override;

    // A laid mob was thrown over from the other lane by a kill. It is not thrown back when it
    // dies.
    void MobInit(bool isPlayer, bool isLaid, int id, int waveCount, Mob& mobInstance) override;
    void CustomMobInit(bool isPlayer, int id, int waveCount, Mob& mobInstance, MobSummonType summonType,
                       float hpMultiplayer, float startPoint, float absHp) override;
    void SpawnMob(bool isPlayer, float specialMod, MobSummonType summonType, int type, float startPoint,
                  float absHp) override;

    // The message's target is taken only if the mob, the slot and the die in it are all found;
    // otherwise the die keeps the one it has.
    void NetworkGetTarget(int diceSlot, int targetID, bool isPlayer) override;
    void GetOnMobDie(int spReward) override;

    void BossSkillInit(const std::string& skillId, BossSkill& skillInstance) override;
    bool IsBossWave() const override { return _director.IsBossWave(); }

private:
    void OnSceneLoaded(int scene);
    void StartGame();
    void OnMasterClientSwitched(const std::string& userId);
    void GameOver();
    void StopRoutines();
    void StartMatchClock();
    void ShowWave(int wave) const;
    Routine SendSyncMobsRoutine();
    Routine OnPlayerRejoinedRoutine();

    bool IsPvE() const;
    float CriticalMultiplier(const Mob& mob) const;
    void ShowNumber(Mob& mob, float value, const NumberStyle& style);
    void OnMobDie(Mob& mob);
    bool IsThrownBack(const Mob& mob) const;
    void PayReward(int spReward, bool isPlayer);
    void Tutorial(bool isPlayer, int tutorialState, int mobCount, const char* state);

    ICharacterService& _characterService;
    IServerService& _serverService;
    IGameSceneService& _gameSceneService;
    IMatchmakingService& _matchmakingService;

    // Must stay above the director, which is constructed with a reference to it.
    MobSpawner _spawner;
    MobTargeting _targeting;
    WaveDirector _director;
    BoardCurses _boardCurses;
    NumberPlaces _numberPlaces;
    NumberField _numberField;
    // The frame for which the number field was last built. It is empty until the first number,
    // which therefore always builds one.
    std::optional<std::uint64_t> _numberFieldFrame;
    // Those whose last number in this frame found no place.
    std::vector<int> _mobsWithoutRoom;
    // Calls into the director and the curses as well as this object. Declared below both, it is
    // destroyed before them.
    Subscriptions _subscriptions;
    RoutineTaskPtr _sendSyncMobs;
    // Kills counted towards the next tutorial hint. Both hints share it, and giving one sets it
    // back to 0.
    int _tutorialMobCount = 0;
    bool _isGameOver = false;
};

}  // namespace pipfort
