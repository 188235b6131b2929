/*
 * Keeps a running match's SP, prices, power-ups, lives and damage count, and reports its end. Bus
 * events and calls from the battle code change the two sides' records; a change of SP, price or
 * bought level ends in Publish, which writes the records to the relay and redraws the local panel.
 * Beside this, one routine closes a damage window at a fixed interval, and another waits for the
 * result and hands the totals to the analytics. The load of the battle scene has to come first,
 * since it leads to StartGameScene, which fetches the tables that prices and the panel are read
 * from.
 */
#include "battle/game_scene_service.h"

#include <algorithm>

#include "api/tables/parlo_tables.h"
#include "app/debug_mode.h"
#include "app/prefs.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "battle/board/dice_power_up.h"
#include "battle/game_scene_manager.h"
#include "battle/match_analytics.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "battle/realtime/room_memory.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/ui/progress_bar.h"
#include "popups/battle/info_popup.h"

namespace pipfort {
namespace {

// Both the wait and the divisor of the DPS text use this, so the two stay in step.
constexpr float kDamageWindowSeconds = 5;

constexpr float kTextMargin = 8;

// Every text stays whole on the part of the canvas that every screen shows, also once it has risen.
Vec2 OnScreen(Vec2 position, const std::string& text, float fontSize) {
    // Canvas units from here to the return, which divides them back, because the letters and the
    // margins are measured on the canvas.
    const Vec2 place = position * kCanvasUnitsPerWorldUnit;
    const Rect letters = InfoPopup::LetterArea(place, text.size(), fontSize);
    // How far the centre may lie from the middle of the canvas. On a canvas 800 wide, with letters
    // 100 wide and a margin of 8, that is 400 - 8 - 50 = 342. The max centres a text that is too
    // wide; a negative value would hand std::clamp a lower bound above the upper one, which is
    // undefined.
    const float side = std::max(kCanvasWidth / 2 - kTextMargin - letters.Size().x / 2, 0.0f);
    // letters.max.y - place.y is how far the letters reach above their position. The rise comes
    // off as well, so the limit holds for the end of the float and not just for its start.
    const float top = kCanvasHeight / 2 - kTextMargin - InfoPopup::kRise.y - (letters.max.y - place.y);
    return Vec2{std::clamp(place.x, -side, side), std::min(place.y, top)} / kCanvasUnitsPerWorldUnit;
}

// Precondition: the battle scene is loaded. Outside it Instance tests false and there is nothing
// to dereference.
GameSceneManager& SceneView() {
    return *GameSceneManager::Instance();
}

}  // namespace

// The preference is read afresh at each call, so the answer changes as soon as the stored value is
// raised, even within a match.
bool IsTutorial() {
    return Preferences::GetInt(Prefs::TUTORIAL) <= 0;
}

GameSceneService::GameSceneService(ICharacterService& characterService,
                                   IMatchmakingService& matchmakingService, IServerService& serverService,
                                   IPopupService& popupService)
    : _characterService(characterService),
      _matchmakingService(matchmakingService),
      _serverService(serverService),
      _popupService(popupService) {
    _subscriptions.Add<EventMessage::OnRelayDisconnect>(this, &GameSceneService::OnRelayDisconnect);
    _subscriptions.Add<EventMessage::OnApplicationPause>(this, &GameSceneService::OnApplicationPause);
    _subscriptions.Add<EventMessage::GameOver>(this, &GameSceneService::OnGameOver);
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &GameSceneService::OnSceneLoaded);
}

// The subscriptions go first: OnSceneLoaded and OnGameOver start routines, and one started after
// the loop would not be stopped.
void GameSceneService::Dispose() {
    Log::Error("GameSceneService is disposed");
    _subscriptions.Clear();
    _tutorial.StopListening();
    for (const RoutineTaskPtr& routine : _routines) StopIfAny(routine);
}

void GameSceneService::OnSceneLoaded(int scene) {
    if (scene == kGameSceneIndex) StartGameScene();
}

void GameSceneService::OnRelayDisconnect() {
    EventController::Invoke<EventMessage::Disconnect>(false);
}

// The match has gone on in the hands of the other player, while this client's clock stood still.
void GameSceneService::OnApplicationPause(bool pause) {
    if (!pause && !Realtime().IsMasterClient()) room_memory::RestoreClock();
}

void GameSceneService::MinusSP(int sp, bool isPlayer) {
    Side(isPlayer).userSP -= sp;
    Publish();
}

void GameSceneService::PlusSP(int sp, bool isPlayer) {
    // The other client names the rewards, so the sums must not overflow.
    const auto add = [sp](int& total) { total = TruncateToInt(static_cast<double>(total) + sp); };
    add(Side(isPlayer).userSP);
    // Counts income for the finish report; spending does not lower it.
    if (isPlayer) add(_totalSP);
    Publish();
}

bool GameSceneService::IsSPEnoughToGetDice(bool isBot) const {
    const UserDataModel& side = isBot ? _oppUserData : _userData;
    return side.userSP >= side.curUserDiceCost;
}

// Charges the current price before raising it; the other way round, the side would pay the next
// die's price. With 100 SP, a price of 10 and a step of 10, it is left with 90 SP and a price of
// 20. IsSPEnoughToGetDice is the test to make beforehand.
void GameSceneService::ReCalculateCost(bool isBot) {
    UserDataModel& side = Side(!isBot);
    side.userSP -= side.curUserDiceCost;
    side.curUserDiceCost += _diceCost;
    Publish();
}

// Of the step from this level to the next; 0 where there is none.
int GameSceneService::PowerUpPrice(int level) const {
    const auto row = level < kMaxPowerUpLevel ? _tables->TowersPowerup.Items().Find(level) : nullptr;
    return row ? row->price : 0;
}

void GameSceneService::PowerUp(DiceType diceType, bool isBot) {
    // Ahead of the checks below, so in the tutorial the press ends this step even if the purchase
    // is refused.
    if (TutorialState() == kTutorialDragged) Tutorial("End");
    const bool isPlayer = !isBot;
    if (DiceOn(SceneView().Field(isPlayer)).empty()) return;
    const Ref<DicePowerUp> button = FindPowerUp(diceType, isPlayer);
    if (!button) return Log::Error("PowerUp error");

    UserDataModel& side = Side(isPlayer);
    const int price = PowerUpPrice(button->powerUpLevel);
    // The level is tested apart from the price, because PowerUpPrice gives 0 at the top level and
    // 0 would pass the SP test.
    if (button->powerUpLevel >= kMaxPowerUpLevel || side.userSP < price) return;

    side.userSP -= price;
    const int level = ++button->powerUpLevel;
    // The level lives in two places: the button's copy sets the next price, and the record's copy
    // is published and read back on a rejoin.
    side.userPowerUps.Set(diceType, level);
    button->SetText(isBot ? 0 : PowerUpPrice(level));
    relay_event::kPowerUp.Send(level, isPlayer, diceType, true);
    EventController::Invoke<EventMessage::PowerUp>(level, isPlayer, diceType, true);
    Publish();
}

// Moves no SP and publishes nothing, so a rejoin can replay stored levels through it. The event is
// raised even where the side has no button for the type.
void GameSceneService::SetPowerUp(int powerUpLevel, bool isPlayer, DiceType diceType, bool animate) {
    EventController::Invoke<EventMessage::PowerUp>(powerUpLevel, isPlayer, diceType, animate);
    if (const Ref<DicePowerUp> button = FindPowerUp(diceType, isPlayer)) {
        button->powerUpLevel = powerUpLevel;
        button->SetText(PowerUpPrice(powerUpLevel));
    }
}

// Call it after a change to a record: a rejoin gets back what was published last.
void GameSceneService::Publish() {
    Realtime().SetLocalPlayerProperties({{kUserDataProperty, _userData.ToJson()}});
    // The bot's record is a property of the room, where RestoreSides looks for it, while a
    // player's record is a property of that player.
    if (_matchmakingService.IsBot())
        Realtime().SetRoomProperties({{kBotUserDataProperty, _oppUserData.ToJson()}});
    RefreshView();
}

void GameSceneService::RefreshView() {
    SceneView().UpdateInfo(_userData.userSP, _userData.curUserDiceCost, *_tables);
}

void GameSceneService::OnPlayerDamage(bool isPlayer, int damage) {
    const GameSceneManager& view = SceneView();
    const bool isShared = _matchmakingService.GameMode() == GameMode::PvE;
    // In PvE both sides lose lives from one bar, so isPlayer picks a bar only in the other modes.
    ProgressBar& bar = *(isShared ? view.hpPvE : isPlayer ? view.hpUser : view.hpOpponent);
    const float livesBefore = bar.Value();
    if (livesBefore > 0) bar.SetValue(livesBefore - static_cast<float>(damage));
    room_memory::StoreLives();
    if (Realtime().IsOfflineMode() || DebugMode::debugMode) return;

    // Any other match is ended by the room server.
    if (livesBefore <= 1 && IsTutorial()) {
        // This service hears the event too: OnGameOver sets the flag that ends the damage count,
        // but starts no report in the tutorial.
        EventController::Invoke<EventMessage::GameOver>();
        EventController::Invoke<EventMessage::Pause>(true);
        _popupService.ShowPopup<IPopupResultsTutorialService>();
    }
    EventController::Invoke<EventMessage::OnPlayerDamaged>(isPlayer);
}

void GameSceneService::InfoPopup(const std::string& prefix, float value, float fontSize, Vec2 position,
                                 Color color, bool priority) {
    InfoPopupPoolingObjects& pool = *SceneView().InfoPopupPoolingObjects;
    // With no popup free the number is dropped, before any text is built for it.
    if (!pool.HasFree()) return;
    // Halves go to the even neighbour: 2.5 shows as 2, and 3.5 as 4.
    const std::string text = prefix + FormatDecimal(RoundHalfEven(value), 0);
    const Ref<pipfort::InfoPopup> popup = pool.GetPooledObject(text);
    if (!popup) return;
    popup->Fill(text, fontSize, color, priority);
    popup->Owner().SetWorldPosition(OnScreen(position, text, fontSize));
    popup->SetActive(true);
    popup->Show();
}

// A give-up raises it twice: at once, and again with the server's result.
void GameSceneService::OnGameOver() {
    // std::exchange sets the flag and returns its old value, so just the first call gets further.
    // The flag is set in the tutorial as well, since DamageCounterRoutine runs until it is.
    if (std::exchange(_isGameOver, true) || IsTutorial()) return;
    _routines.push_back(RoutineController::StartRoutine(OnGameFinishRoutine(), "OnGameFinishRoutine"));
}

Routine GameSceneService::DamageCounterRoutine() {
    while (!_isGameOver) {
        co_await WaitSeconds(kDamageWindowSeconds);
        // _currentDPS is a sum over the window, not a rate: 1200 is added as 1200 and shown as
        // 240. It is zeroed last, after both uses.
        _totalDamage += _currentDPS;
        SceneView().DPS->SetText(fmt::format("DPS: {:.7g}", _currentDPS / kDamageWindowSeconds));
        _currentDPS = 0;
    }
}

// The game-over event can come before the server's result, so this looks once a frame until the
// rewards are there. TrackMatchFinish dereferences them and must not run sooner.
Routine GameSceneService::OnGameFinishRoutine() {
    while (!_matchmakingService.GameFinish().rewards) co_await NextFrame();
    const MatchTotals totals{_totalDamage, _totalSP, SceneView().timer};
    TrackMatchFinish(*this, totals, _matchmakingService, _characterService);
}

}  // namespace pipfort
