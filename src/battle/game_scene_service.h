// Sets a match up when its scene has loaded, and keeps its economy and its lives until the scene goes.
#pragma once

#include <vector>

#include "api/profile/i_character_service.h"
#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "battle/i_game_scene_service.h"
#include "battle/tutorial_guide.h"
#include "popups/i_popup_service.h"
#include "services/match/i_matchmaking_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

class DicePowerUp;
class ParloTables;

// An object serves one match, as _isGameOver and the totals are not reset. StartGameScene must
// have run before calls that need a price or refresh the panel.
class GameSceneService final : public IGameSceneService {
public:
    using Dependencies = Inject<ICharacterService, IMatchmakingService, IServerService, IPopupService>;

    GameSceneService(ICharacterService& characterService, IMatchmakingService& matchmakingService,
                     IServerService& serverService, IPopupService& popupService);

    const UserDataModel& UserData() const override { return _userData; }
    const UserDataModel& OppUserData() const override { return _oppUserData; }

    void MinusSP(int sp, bool isPlayer) override;
    void PlusSP(int sp, bool isPlayer) override;
    void PowerUp(DiceType diceType, bool isBot) override;
    void OnPlayerDamage(bool isPlayer, int damage) override;
    bool IsSPEnoughToGetDice(bool isBot) const override;
    void ReCalculateCost(bool isBot) override;

    float CurrentDPS() const override { return _currentDPS; }
    // Replaces the sum and does not add to it: to count a hit of 30 on top of 100, a caller passes
    // 130.
    void SetCurrentDPS(float damage) override { _currentDPS = damage; }
    int WaveCount() const override { return _waveCount; }
    void SetWaveCount(int waveCount) override { _waveCount = waveCount; }

    int TutorialState() const override { return _tutorial.State(); }
    void Tutorial(const std::string& state) override { _tutorial.Run(state); }

    void InfoPopup(const std::string& prefix, float value, float fontSize, Vec2 position, Color color,
                   bool priority) override;
    void SetPowerUp(int powerUpLevel, bool isPlayer, DiceType diceType, bool animate) override;
    void Dispose() override;

private:
    // Maps the flag to a record. Methods that take isBot have to pass its negation, as
    // ReCalculateCost does.
    UserDataModel& Side(bool isPlayer) { return isPlayer ? _userData : _oppUserData; }
    int PowerUpPrice(int level) const;
    void Publish();
    void RefreshView();

    void OnSceneLoaded(int scene);
    void OnRelayDisconnect();
    void OnApplicationPause(bool pause);
    void OnGameOver();

    void StartGameScene();
    void StartSides();
    void RestoreSides();
    void RestoreSide(const std::string& json, bool isPlayer);
    void SetUpPowerUps(bool isPlayer);
    void FillBulletPool();

    Routine RestoreFieldRoutine();
    Routine DamageCounterRoutine();
    Routine OnGameFinishRoutine();

    // The four services are held by reference and not owned, so they must outlive this object.
    ICharacterService& _characterService;
    IMatchmakingService& _matchmakingService;
    IServerService& _serverService;
    IPopupService& _popupService;
    // A reconnect replaces the server's tables; the match keeps those it began with.
    std::shared_ptr<const ParloTables> _tables;
    Subscriptions _subscriptions;
    // Kept so that Dispose can stop them; their bodies use this object and the scene's view.
    std::vector<RoutineTaskPtr> _routines;
    TutorialGuide _tutorial;

    UserDataModel _userData;
    UserDataModel _oppUserData;
    // The price of a side's first die and also the step by which its price grows: with 10, the
    // dice cost 10, 20, 30.
    int _diceCost = 0;
    int _waveCount = 0;
    int _totalSP = 0;
    float _currentDPS = 0;
    // Grows when a window closes, so the damage of the running window is not in it yet.
    float _totalDamage = 0;
    // Goes to true with the first game-over event and stays there. It ends the damage loop and
    // keeps a second report from starting.
    bool _isGameOver = false;
};

}  // namespace pipfort
