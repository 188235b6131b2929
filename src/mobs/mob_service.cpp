/*
 * Follows the match over the bus and drives the waves and the mob sync from it. A loaded battle
 * scene marks this client as ready; the start of the game sets the clock on the master and runs
 * the wave director and the sync routine, which a game over or a change of master stops. Spawn
 * requests go through the spawner to the room, and the mobs that come of them are given their
 * table row and lane by the two init methods. Once the game is over, a flag that is not cleared
 * again turns late calls away.
 */
#include "mobs/mob_service.h"

#include "api/parlo_api_room.h"
#include "api/tables/parlo_tables.h"
#include "app/debug_mode.h"
#include "app/prefs.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "app/text/localization_controller.h"
#include "battle/field_layout.h"
#include "battle/game_scene_manager.h"
#include "battle/i_game_scene_service.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/room_memory.h"
#include "combat/bosses/boss_skill.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/runtime/time.h"
#include "engine/ui/text.h"
#include "mobs/mob.h"
#include "mobs/sync/mob_sync.h"
#include "services/match/i_matchmaking_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

constexpr const char* kReadyKey = "Ready";

}  // namespace

MobService::MobService(ICharacterService& characterService, IServerService& serverService,
                       IGameSceneService& gameSceneService, IMatchmakingService& matchmakingService)
    : _characterService(characterService),
      _serverService(serverService),
      _gameSceneService(gameSceneService),
      _matchmakingService(matchmakingService),
      _director(serverService, gameSceneService, matchmakingService, _spawner) {
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &MobService::OnSceneLoaded);
    _subscriptions.Add<EventMessage::GameOver>(this, &MobService::GameOver);
    _subscriptions.Add<EventMessage::StartGame>(this, &MobService::StartGame);
    _subscriptions.Add<EventMessage::OnMasterClientSwitched>(this, &MobService::OnMasterClientSwitched);
    // The director and the board curses take their messages directly; only those that steer the
    // match as a whole pass through this class.
    _subscriptions.Add<EventMessage::Pause>(&_director, &WaveDirector::Pause);
    _subscriptions.Add<EventMessage::OnBossKilled>(&_director, &WaveDirector::OnBossKilled);
    _subscriptions.Add<EventMessage::OnBossWavePopup>(&_director, &WaveDirector::ShowBossWavePopup);
    _subscriptions.Add<EventMessage::OnOtherPlayerReady>(&_director, &WaveDirector::OnOtherPlayerReady);
    _subscriptions.Add<EventMessage::SendDegrade>(&_boardCurses, &BoardCurses::OnDegrade);
    _subscriptions.Add<EventMessage::SendMutation>(&_boardCurses, &BoardCurses::OnMutation);
}

void MobService::Dispose() {
    Log::Error("MobService is disposed");
    // Unsubscribing comes first, so that no later start or change of master sets the stopped
    // routines going again.
    _subscriptions.Clear();
    StopRoutines();
}

bool MobService::IsPvE() const {
    return _matchmakingService.GameMode() == GameMode::PvE;
}

void MobService::OnSceneLoaded(int scene) {
    if (scene != kGameSceneIndex) return;
    Realtime().SetLocalPlayerProperties({{kReadyKey, true}});
    Log::Error("localPlayer ready ={}", Realtime().LocalPlayer().properties.contains(kReadyKey));
    const auto others = Realtime().OtherPlayers();
    // The other player may have been ready before this scene was loaded, so its property is looked
    // up here as well as awaited as a message.
    if (!others.empty() && others.front()->properties.contains(kReadyKey)) _director.OnOtherPlayerReady();
    RoutineController::StartRoutine(OnPlayerRejoinedRoutine());
    // Before any wave is stored in the room the label shows 1.
    ShowWave(std::max(WaveDirector::WaveInRoom(), 1));
}

// By the end of the frame the room has handed its mobs back.
Routine MobService::OnPlayerRejoinedRoutine() {
    co_await EndOfFrame();
    // The match can end during the wait, so the flag is read only after it.
    if (!_isGameOver) RestoreMobsFromRoom();
}

void MobService::ShowWave(int wave) const {
    const GameSceneManager& view = *GameSceneManager::Instance();
    const std::string label = !IsPvE() && IsTutorial()
                                  ? LocalizationController::GetString("TUTORIAL")
                                  : fmt::format("{}{}", LocalizationController::GetString("GAME_WAVE"), wave);
    (IsPvE() ? view.waveCountPvEText : view.waveCountText)->SetText(label);
}

// Runs at the start of a match and again when this client takes over as master. It does not stop a
// sync routine that is already running; the change of master does that before it calls here.
void MobService::StartGame() {
    if (!Realtime().IsMasterClient() || _isGameOver) return;
    Log::Error("StartGame");
    StartMatchClock();
    room_memory::StoreMatchStart();
    if (!_matchmakingService.IsOwner() && !DebugMode::offlineMode && !IsTutorial()) {
        if (const auto room = _matchmakingService.RoomApi()) room->Room().GameSetOwner();
    }
    _director.Start();
    _sendSyncMobs = RoutineController::StartRoutine(SendSyncMobsRoutine(), "SendSyncMobs");
}

// A client that takes over has no start stored, but a clock that has been running.
void MobService::StartMatchClock() {
    // With now at 1000, nothing stored and the timer at 90, the start becomes 910 and is stored.
    // If the method runs again at 1040, the stored 910 gives a timer of 130. Text that cannot be
    // parsed counts as nothing stored.
    float& timer = GameSceneManager::Instance()->timer;
    const std::int64_t now = Time::LocalSeconds() - _serverService.UnixEpoch() / 1000;
    std::int64_t start = ParseInt64(Preferences::GetString(Prefs::ROUND_TIMER)).value_or(0);
    if (start <= 0) {
        start = now - TruncateToInt(timer);
        Preferences::SetString(Prefs::ROUND_TIMER, fmt::to_string(start));
    }
    // If the local clock was set back, the start can lie ahead of now; the timer then stays at 0.
    timer = static_cast<float>(std::max<std::int64_t>(now - start, 0));
}

void MobService::OnMasterClientSwitched(const std::string& userId) {
    // Every client stops its routines, whoever the new master is, so the old one falls silent and
    // the new one cannot run them twice.
    StopRoutines();
    if (userId == Realtime().LocalPlayer().userId) StartGame();
}

void MobService::GameOver() {
    StopRoutines();
    _isGameOver = true;
}

void MobService::StopRoutines() {
    _director.Stop();
    StopIfAny(_sendSyncMobs);
}

Routine MobService::SendSyncMobsRoutine() {
    while (true) {
        co_await WaitSeconds(kMobSyncSeconds);
        const Ref<GameSceneManager> view = GameSceneManager::Instance();
        // The scene or the master role can be lost during the wait, so both are checked after each
        // one, and the routine ends by itself.
        if (!view || !Realtime().IsMasterClient()) co_return;
        SendSyncMobs(view->MobPool(true));
        if (!IsPvE()) SendSyncMobs(view->MobPool(false));
    }
}

void MobService::GetSyncMobs(const std::string& json) {
    // The master's own mobs are the source of the sync. A packet that still arrives after a change
    // of role must not overwrite them.
    if (!_isGameOver && !Realtime().IsMasterClient()) ApplySyncMobs(json);
}

void MobService::MobInit(bool isPlayer, bool isLaid, int id, int waveCount, Mob& mobInstance) {
    if (_isGameOver) return;
    // The id is noted before the row is looked up, so that it counts as taken even if the setup
    // fails.
    _spawner.NoteId(id);
    const char* mode = IsPvE() ? "pve" : "pvp";
    const auto row =
        _serverService.Tables()->Enemies.Items().FirstWhere([&](const ParloTableEnemiesItem& enemy) {
            // Image ids run one behind the mob types: type 4, the first boss, takes the row with
            // imageID 3. The row must also name the current mode.
            return enemy.imageID + 1 == mobInstance.mobType && Contains(enemy.gameMode, mode);
        });
    // The mob is left without its Init in this case, and the log is the only sign of it.
    if (!row) return Log::Error("The tables have no {} enemy of type {}", mode, mobInstance.mobType);
    // A mob thrown over from the other lane bears the wave of the one that was killed, so it
    // leaves the label alone. For the others the label does not fall behind the wave in the room.
    if (!isLaid) ShowWave(std::max(waveCount, WaveDirector::WaveInRoom()));
    mobInstance.Init(field::LaneIndex(_matchmakingService.GameMode(), isPlayer), id, waveCount, isLaid, row,
                     MobSummonType::DEFAULT, 0, 0, 0);
    mobInstance.finalDistance = Mob::kRestDistance;
}

void MobService::CustomMobInit(bool isPlayer, int id, int waveCount, Mob& mobInstance,
                               MobSummonType summonType, float hpMultiplayer, float startPoint, float absHp) {
    if (_isGameOver) return;
    _spawner.NoteId(id);
    // Here the type is the id of the row itself, with neither the shift by one nor the mode that
    // MobInit goes by.
    const auto row = _serverService.Tables()->Enemies.Items().Find(mobInstance.mobType);
    if (!row) return Log::Error("The tables have no enemy with the id {}", mobInstance.mobType);
    mobInstance.Init(field::LaneIndex(_matchmakingService.GameMode(), isPlayer), id, waveCount, false, row,
                     summonType, hpMultiplayer, startPoint, absHp);
    mobInstance.finalDistance = Mob::kRestDistance;
}

void MobService::SpawnMob(bool isPlayer, float specialMod, MobSummonType summonType, int type,
                          float startPoint, float absHp) {
    if (_isGameOver) return;
    // A mob summoned before the first wave still counts as one of wave 1.
    const int wave = std::max(_gameSceneService.WaveCount(), 1);
    _spawner.Spawn(isPlayer, type, wave, {summonType, specialMod, startPoint, absHp});
}

void MobService::BossSkillInit(const std::string& skillId, BossSkill& skillInstance) {
    if (_isGameOver) return;
    const auto row = _serverService.Tables()->BossSkills.Items().FirstWhere(
        [&](const ParloTableBossSkillsItem& skill) { return skill.stringID == skillId; });
    if (!row) return Log::Error("The tables have no boss skill {}", skillId);
    skillInstance.Init(*row);
}

}  // namespace pipfort
