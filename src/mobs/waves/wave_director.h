// Sends the waves, on the master client. It keeps its state in the room's properties, so that whoever becomes
// master next goes on with the same wave.
#pragma once

#include "app/routines/routine_task.h"
#include "mobs/waves/wave_plan.h"
#include "relay/value.h"

namespace pipfort {

class IGameSceneService;
class IMatchmakingService;
class IServerService;
class MobSpawner;

class WaveDirector final : public Tracked {
public:
    WaveDirector(IServerService& serverService, IGameSceneService& gameSceneService,
                 IMatchmakingService& matchmakingService, MobSpawner& spawner);

    // Takes the match up where the room says it is.
    void Start();
    void Stop();
    // The pause between two waves runs on regardless.
    void Pause(bool isPaused);
    void OnOtherPlayerReady() { _secondUserIsReady = true; }
    // A boss, or a mob that a boss has summoned, has died or arrived.
    void OnBossKilled(bool isPlayer);
    void ShowBossWavePopup(int wave, int bossType);

    bool IsBossWave() const { return _isBossWave; }
    // The latest wave that any master has begun; 0 before the first.
    static int WaveInRoom();

private:
    bool IsPvE() const;
    WaveRows Rows() const;
    bool MustWaitForOtherPlayer() const;

    Routine StartGameRoutine();
    Routine WaveRoutine();
    Routine CooldownWaveRoutine();

    void RecoverData();
    void FinishPair(bool isPlayer, int type);
    void FinishInterruptedPair();
    bool InitNewWave();
    void InitBossWave(int bossType);
    void RemoveAllMobs();
    void SettleBossWave();
    void StoreSpawns(relay::Array halfPair = {});
    void StoreBossWave();

    IServerService& _serverService;
    IGameSceneService& _gameSceneService;
    IMatchmakingService& _matchmakingService;
    MobSpawner& _spawner;

    RoutineTaskPtr _startGame;
    RoutineTaskPtr _cooldown;
    std::shared_ptr<const WaveRow> _row;
    // Nothing between two waves.
    std::optional<EnemyList> _enemyList;
    // What is left of the pause after the wave.
    float _timeDelay = 0;
    bool _isBossWave = false;
    bool _isPlayerBossKilled = false;
    bool _isOpponentBossKilled = false;
    bool _isPaused = false;
    bool _secondUserIsReady = false;
};

}  // namespace pipfort
