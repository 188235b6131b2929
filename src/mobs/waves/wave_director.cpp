/*
 * Runs the waves of a match on the master client. One routine waits for the start, restores what
 * the room holds, and then loops: choose a table row, spawn its mobs in pairs, one for each lane,
 * and cool down. After each pair the remaining list goes into the room properties, so that another
 * client can carry on when it becomes master. The routines and callbacks meet in shared members:
 * OnBossKilled clears the flag that a boss wave waits on, and the cooldown routine counts down the
 * delay that WaveRoutine watches.
 */
#include "mobs/waves/wave_director.h"

#include "api/parlo_api_room.h"
#include "api/tables/parlo_tables.h"
#include "app/common_controller.h"
#include "app/prefs.h"
#include "app/routines/routine_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/i_game_scene_service.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"
#include "engine/ui/text.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/mob_spawner.h"
#include "mobs/waves/wave_pace.h"
#include "popups/popup_interfaces.h"
#include "services/match/i_matchmaking_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

using namespace wave_pace;

constexpr int kTutorialAndFirstMatchDone = 2;

constexpr const char* kWaveKey = "wave";
constexpr const char* kWaveIdKey = "waveID";
constexpr const char* kIdKey = "id";
constexpr const char* kEnemyListKey = "enemyList";
// [the seat whose lane has its mob, the mob type] while the other co-op lane waits for its own; else empty.
constexpr const char* kHalfPairKey = "halfPair";
constexpr const char* kBossWaveKey = "isBossWave";
constexpr const char* kPlayerBossKilledKey = "isPlayerBossKilled";
constexpr const char* kOpponentBossKilledKey = "isOpponentBossKilled";

template <class T>
std::optional<T> RoomValue(const char* key) {
    const relay::Room* room = Realtime().CurrentRoom();
    return room ? relay::Find<T>(room->properties, key) : std::nullopt;
}

// A number or a flag counts as well when it was written as text.
int RoomNumber(const char* key) {
    // Text that is no number counts as 0, just like a missing property.
    if (const auto text = RoomValue<std::string>(key)) return ParseInt(*text).value_or(0);
    return RoomValue<int>(key).value_or(0);
}

bool RoomFlag(const char* key) {
    if (const auto text = RoomValue<std::string>(key)) return ToLowerAscii(Trim(*text)) == "true";
    return RoomValue<bool>(key).value_or(false);
}

template <class Predicate>
bool AnyMobWalks(bool isPlayer, Predicate counts) {
    return std::ranges::any_of(GameSceneManager::Instance()->MobPool(isPlayer).pooledMobs,
                               [&](const Ref<Mob>& mob) {
                                   // The pool's list also holds inactive mobs, hence the first
                                   // test. Dead mobs and those that have arrived no longer count
                                   // as walking.
                                   return mob->IsActive() && mob->isPlayer == isPlayer && mob->HP() > 0 &&
                                          mob->Progress() < kMobArrivalProgress && counts(*mob);
                               });
}

// Also true when the side never had such a summon.
bool IsCobraSummonKilled(bool isPlayer) {
    return !AnyMobWalks(isPlayer, [](const Mob& mob) { return mob.mobSummonType == MobSummonType::COBRA; });
}

bool IsFieldEmpty() {
    const GameSceneManager& view = *GameSceneManager::Instance();
    return view.MobPool(true).ActiveMobs().empty() && view.MobPool(false).ActiveMobs().empty();
}

}  // namespace

WaveDirector::WaveDirector(IServerService& serverService, IGameSceneService& gameSceneService,
                           IMatchmakingService& matchmakingService, MobSpawner& spawner)
    : _serverService(serverService),
      _gameSceneService(gameSceneService),
      _matchmakingService(matchmakingService),
      _spawner(spawner) {}

void WaveDirector::Start() {
    // Ends earlier routines first, or two of them would spawn side by side.
    Stop();
    _startGame = RoutineController::StartRoutine(StartGameRoutine());
    // A pause asked for while no routine was running takes effect here.
    if (_isPaused) Pause(true);
}

// What this client knew of the wave goes stale from here on; the next start asks the room.
void WaveDirector::Stop() {
    StopIfAny(_startGame);
    StopIfAny(_cooldown);
    _isBossWave = false;
}

void WaveDirector::Pause(bool isPaused) {
    _isPaused = isPaused;
    if (!_startGame) return;
    if (isPaused) {
        _startGame->Pause();
    } else {
        _startGame->Resume();
    }
}

int WaveDirector::WaveInRoom() {
    constexpr int kHighestWave = 1'000'000;
    // A negative number becomes 0, which RecoverData takes as no wave, and the upper limit keeps
    // the next wave's + 1 from overflowing.
    return std::clamp(RoomNumber(kWaveKey), 0, kHighestWave);
}

bool WaveDirector::IsPvE() const {
    return _matchmakingService.GameMode() == GameMode::PvE;
}

WaveRows WaveDirector::Rows() const {
    const auto tables = _serverService.Tables();
    const auto copy = [](const auto& rows) { return WaveRows(rows.begin(), rows.end()); };
    return IsPvE() ? copy(tables->EnemiesWavesPVE.Items()) : copy(tables->EnemiesWaves.Items());
}

// Against a bot nobody is waited for. PvE waits until the second player is ready; other modes do
// so only once the tutorial counter has reached 2.
bool WaveDirector::MustWaitForOtherPlayer() const {
    if (_secondUserIsReady || _matchmakingService.IsBot()) return false;
    return IsPvE() || Preferences::GetInt(Prefs::TUTORIAL) >= kTutorialAndFirstMatchDone;
}

// The master role is checked between waves, not within one. The routine ends when the role is gone
// or no row is found, and then needs a new Start. A list restored by RecoverData goes straight to
// WaveRoutine, without InitNewWave.
Routine WaveDirector::StartGameRoutine() {
    co_await WaitSeconds(kStartDelaySeconds);
    if (MustWaitForOtherPlayer()) {
        CommonController::ShowPopup<IPopupWaitOtherPlayerService>();
        while (!_secondUserIsReady) co_await NextFrame();
    }
    RecoverData();
    // The earlier master may have sent a mob a moment ago, and RecoverData the rest of its pair: the next
    // pair keeps its gap after them, or it would walk beside them and the wave would come sooner than its row
    // allows.
    if (_enemyList && !_isBossWave)
        co_await WaitSeconds(Random::Range(_row->timeSpawnMin, _row->timeSpawnMax));
    while (Realtime().IsMasterClient() && (_enemyList || InitNewWave())) co_await WaveRoutine();
}

Routine WaveDirector::WaveRoutine() {
    if (_isBossWave) {
        // Stored before the wait, so that a master who takes over during it finds the boss in the
        // list and not what the previous wave left.
        StoreSpawns();
        co_await WaitRealSeconds(kBossArrivalSeconds);
    }
    GameSceneManager::Instance()->INFO->SetText(fmt::format("Param: {}", _row->id));
    Log::Error(" Wave mob count = {}", _enemyList->Total());

    while (_enemyList->Total() > 0) {
        const float timeSpawn = Random::Range(_row->timeSpawnMin, _row->timeSpawnMax);
        const std::vector<int> types = _enemyList->Types();
        // Drawn once for both lanes, so each side faces the same mobs in the same order.
        const int type = Random::Pick(types);
        _spawner.Spawn(true, type, _gameSceneService.WaveCount());
        if (IsPvE()) {
            // The count of this type is still unreduced here. Whoever takes over during the
            // stagger sees from the half pair that one lane has been served.
            StoreSpawns({Realtime().LocalPlayer().seat, type});
            co_await WaitSeconds(kCoopStaggerSeconds);
        }
        FinishPair(false, type);
        // A boss wave has a single pair and so no gap after it. The loop below then holds the
        // routine until both bosses are counted as killed.
        if (!_isBossWave) co_await WaitSeconds(timeSpawn);
    }
    while (_isBossWave) co_await NextFrame();

    // Without a list, the main loop starts a new wave next time. The row stays, as its delay is
    // still needed.
    _enemyList.reset();
    // Must be set before the cooldown starts, which would otherwise find nothing to count down.
    _timeDelay = _row->timeDelay;
    _cooldown = RoutineController::StartRoutine(CooldownWaveRoutine(), "CooldownWaveRoutine");
    do {
        co_await NextFrame();
    } while (_timeDelay > 0);
}

// Spawns the second mob of a pair and only then takes the pair off the list: a count of 2 becomes
// 1. Storing without an argument also clears the half pair in the room.
void WaveDirector::FinishPair(bool isPlayer, int type) {
    _spawner.Spawn(isPlayer, type, _gameSceneService.WaveCount());
    --_enemyList->counts[type];
    StoreSpawns();
}

// Starting the pair anew would give the earlier master's lane a mob too many, or a second boss.
void WaveDirector::FinishInterruptedPair() {
    // A missing property is read as an empty array.
    const auto half =
        relay::Unpack<relay::Seat, int>(RoomValue<relay::Array>(kHalfPairKey).value_or(relay::Array()));
    if (!half) return;
    const auto [servedSeat, type] = *half;
    // A type no longer listed is skipped, as its count would drop below zero. If the served seat
    // is this client's own, the other lane gets the mob; otherwise its own lane does.
    if (std::ranges::count(_enemyList->Types(), type) > 0)
        FinishPair(servedSeat != Realtime().LocalPlayer().seat, type);
}

Routine WaveDirector::CooldownWaveRoutine() {
    while (_timeDelay > 0) {
        co_await WaitSeconds(kPauseStepSeconds);
        // Each step takes 1 off the delay, but once both pools are empty the rest is dropped and
        // the next wave can begin.
        _timeDelay = IsFieldEmpty() ? 0 : _timeDelay - 1;
        co_await NextFrame();
    }
}

void WaveDirector::RecoverData() {
    // With 0 in the room, the count held so far stays.
    if (const int wave = WaveInRoom()) _gameSceneService.SetWaveCount(wave);
    _spawner.NoteId(RoomNumber(kIdKey));

    const WaveRows rows = Rows();
    const auto row =
        std::ranges::find(rows, RoomNumber(kWaveIdKey), [](const auto& each) { return each->id; });
    _enemyList = EnemyList::FromJson(RoomValue<std::string>(kEnemyListKey).value_or(""));
    // WaveRoutine reads its times from the row, so a list whose row is not in the tables is
    // dropped and a new wave begins instead.
    if (row == rows.end()) _enemyList.reset();
    if (!_enemyList) return;
    _row = *row;
    // Has to come before the bosses are counted below: finishing the pair can bring the total to
    // 0, which is what tells that both have come.
    FinishInterruptedPair();

    _isBossWave = RoomFlag(kBossWaveKey);
    if (!_isBossWave) return;
    Log::Error("_isBossWave = {}", _isBossWave);
    // The room's two flags name the sides as an earlier master saw them, so the field is asked instead.
    const bool haveBossesCome = _enemyList->Total() == 0;
    // While a boss is still listed, an empty lane means that it has yet to come, so neither side
    // counts as killed.
    _isPlayerBossKilled = haveBossesCome && !AnyMobWalks(true, std::mem_fn(&Mob::HoldsBossWave));
    _isOpponentBossKilled = haveBossesCome && !AnyMobWalks(false, std::mem_fn(&Mob::HoldsBossWave));
    // If both bosses fell before this client took over, this ends the boss wave at once and
    // WaveRoutine does not wait for a kill.
    SettleBossWave();
}

// The wave count rises only after a row has been found, so a failed attempt leaves both the count
// and the room as they were.
bool WaveDirector::InitNewWave() {
    const int wave = _gameSceneService.WaveCount() + 1;
    _row = PickWaveRow(Rows(), wave);
    if (!_row) {
        Log::Error("The tables have no row for wave {}", wave);
        return false;
    }
    _gameSceneService.SetWaveCount(wave);
    if (const auto room = _matchmakingService.RoomApi(); room && IsPvE()) room->Room().GameWaveStart();
    Realtime().SetRoomProperties({{kWaveKey, wave}});
    Realtime().SetRoomProperties({{kWaveIdKey, _row->id}});

    _enemyList = EnemyList::Of(*_row);
    // A boss replaces the row's mobs, but the row's delay still sets the cooldown afterwards.
    if (const auto bossType = PickBossType(wave)) InitBossWave(*bossType);
    return true;
}

void WaveDirector::InitBossWave(int bossType) {
    // A count of 1 stands for one pair, so each lane gets one boss.
    _enemyList->counts = {{bossType, 1}};
    _isBossWave = true;
    // Kills from an earlier boss wave must not count for this one.
    _isPlayerBossKilled = _isOpponentBossKilled = false;
    StoreBossWave();
    RemoveAllMobs();
    ShowBossWavePopup(_gameSceneService.WaveCount(), bossType);
    relay_event::kBossWavePopup.Send(_gameSceneService.WaveCount(), bossType);
}

void WaveDirector::RemoveAllMobs() {
    const auto clear = [](bool isPlayer) {
        for (const Ref<Mob>& mob : GameSceneManager::Instance()->MobPool(isPlayer).ActiveMobs())
            mob->BossStartEffect();
        // Sent once for each side cleared: once in PvE, twice otherwise.
        relay_event::kBossWaveStart.Send();
    };
    clear(true);
    if (!IsPvE()) clear(false);
}

void WaveDirector::ShowBossWavePopup(int wave, int bossType) {
    if (bossType < kFirstBossType || bossType > kLastBossType)
        return Log::Error("Mob type {} is no boss", bossType);
    // The popup takes an index counted from the first boss type, which the range check above keeps
    // from going negative.
    CommonController::ShowPopup<IPopupBossArriveService>({wave, bossType - kFirstBossType});
}

// A master that has not read the room yet must not write to it; it counts the bosses when it does.
void WaveDirector::OnBossKilled(bool isPlayer) {
    if (!_isBossWave) return;
    // A side counts only when no cobra summon still walks on it. Until then the flag stays as it
    // is, and a later call has to set it.
    if (IsCobraSummonKilled(isPlayer)) (isPlayer ? _isPlayerBossKilled : _isOpponentBossKilled) = true;
    SettleBossWave();
}

void WaveDirector::SettleBossWave() {
    // One side alone changes nothing but its own flag. The second clears the flag that WaveRoutine
    // waits on, and the room gets the new state either way.
    if (_isPlayerBossKilled && _isOpponentBossKilled) _isBossWave = false;
    StoreBossWave();
}

void WaveDirector::StoreSpawns(relay::Array halfPair) {
    // List and half pair go out in one call because they belong together: a reduced count beside
    // an old half pair could make the next master finish a pair twice.
    Realtime().SetRoomProperties({{kIdKey, _spawner.LastId()},
                                  {kEnemyListKey, _enemyList->ToJson()},
                                  {kHalfPairKey, std::move(halfPair)}});
}

void WaveDirector::StoreBossWave() {
    Realtime().SetRoomProperties({{kBossWaveKey, _isBossWave},
                                  {kPlayerBossKilledKey, _isPlayerBossKilled},
                                  {kOpponentBossKilledKey, _isOpponentBossKilled}});
}

}  // namespace pipfort
