// How GameSceneService gets a match ready: a new one, or one that this client rejoins.
#include <algorithm>

#include "api/profile/i_character_service.h"
#include "api/tables/dice_rows.h"
#include "app/composition_root.h"
#include "app/routines/routine_controller.h"
#include "app/stored_assets.h"
#include "battle/board/dice_power_up.h"
#include "battle/game_scene_manager.h"
#include "battle/game_scene_service.h"
#include "battle/match_analytics.h"
#include "battle/player_plates.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/room_memory.h"
#include "battle/social/bot_manager.h"
#include "combat/projectiles/bullet_pooling_objects.h"
#include "engine/base/log.h"
#include "services/match/i_matchmaking_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

void GameSceneService::StartGameScene() {
    GameSceneManager& view = *GameSceneManager::Instance();
    const bool isRejoin = _matchmakingService.IsReconnect();
    // Such a match has no other player to wait for: it gets a bot and starts at once.
    const bool isLocal = Realtime().IsOfflineMode() || IsTutorial();
    // Comes before the power-up buttons and the panel are filled, as both take their prices from
    // it.
    _tables = _serverService.Tables();

    if (IsTutorial()) _tutorial.StartListening();
    view.PvPField->SetActive(_matchmakingService.GameMode() == GameMode::PvP);
    view.PvEField->SetActive(_matchmakingService.GameMode() == GameMode::PvE);
    _routines.push_back(RoutineController::StartRoutine(DamageCounterRoutine(), "DamageCounterRoutine"));

    Log::Error("StartGameScene");
    // A rejoin needs it too: the stored record holds the current price, but not the step by which
    // it grows.
    _diceCost = _characterService.DiceCost();
    // Skipped on a rejoin, because its Publish would write opening values over the stored state
    // that RestoreSides is about to read.
    if (!isRejoin) StartSides();
    // Both calls come before the restore. They give the buttons their dice and set the levels to
    // 1, and RestoreSides then puts the stored levels on top; in the other order a rejoined side
    // would drop back to level 1.
    SetUpPowerUps(true);
    SetUpPowerUps(false);
    if (isRejoin) RestoreSides();
    // A new match has already drawn the panel through Publish. A rejoin depends on this call,
    // since RestoreSide changes the record without redrawing.
    RefreshView();
    FillBulletPool();
    if (isLocal || _matchmakingService.IsBot()) Object::Create("Bot").Add<BotManager>();
    ShowPlayerPlates(view, _matchmakingService, _characterService);

    if (isLocal || isRejoin) {
        EventController::Invoke<EventMessage::StartGame>();
        // Cleared once the rejoin has been handled, so that the next match is not taken for one.
        _matchmakingService.SetIsReconnect(false);
    } else {
        _matchmakingService.GameReadyRequest();
    }
    Tutorial("Start");
}

void GameSceneService::StartSides() {
    TrackMatchStart(_matchmakingService, _characterService);
    // Both sides begin alike. The first price equals the step, so the second die costs twice as
    // much as the first.
    for (UserDataModel* side : {&_userData, &_oppUserData}) {
        side->userSP = _characterService.SpellPoints();
        side->curUserDiceCost = _diceCost;
    }
    Publish();
}

// At once: the messages that were held during the load come next, and their rewards and power-ups are newer.
void GameSceneService::RestoreSides() {
    Log::Info("Rejoined");
    const relay::Room* room = Realtime().CurrentRoom();
    // Without a room there is no stored state, and the records, the clock and the field stay as
    // they are.
    if (!room) return;
    const auto restore = [this](const relay::Properties& properties, const char* key, bool isPlayer) {
        if (const auto json = relay::Find<std::string>(properties, key)) RestoreSide(*json, isPlayer);
    };
    for (const relay::Player& player : room->players) {
        // The user id decides whose record this is; the order of the players in the room has no
        // say in it.
        restore(player.properties, kUserDataProperty, player.userId == Realtime().LocalPlayer().userId);
    }
    if (_matchmakingService.IsBot()) restore(room->properties, kBotUserDataProperty, false);
    // Before the start, which takes the clock of a master as it finds it.
    room_memory::RestoreClock();
    _routines.push_back(RoutineController::StartRoutine(RestoreFieldRoutine()));
}

// By the end of the frame the room has handed its dice back.
Routine GameSceneService::RestoreFieldRoutine() {
    co_await EndOfFrame();
    room_memory::RestoreLives();
    room_memory::RestoreCurses();
}

void GameSceneService::RestoreSide(const std::string& json, bool isPlayer) {
    const auto stored = UserDataModel::FromJson(json);
    // The text is parsed in full before the first write, so an unreadable one leaves the side
    // unchanged and not half restored.
    if (!stored) return Log::Error("The stored state of a side is unreadable");
    UserDataModel& side = Side(isPlayer);
    side.userSP = stored->userSP;
    side.curUserDiceCost = stored->curUserDiceCost;
    for (const auto& [type, level] : stored->userPowerUps) {
        side.userPowerUps.Set(type, level);
        // SetPowerUp updates the button and raises the event but leaves the record alone, hence
        // the separate Set above. The false asks for no animation.
        SetPowerUp(level, isPlayer, type, false);
    }
}

void GameSceneService::SetUpPowerUps(bool isPlayer) {
    const GameSceneManager& view = *GameSceneManager::Instance();
    const auto& deck = isPlayer ? _matchmakingService.UserDeckList() : _matchmakingService.OpponentDeckList();
    const auto& buttons = view.PowerUps(isPlayer);
    std::string levels;
    // Deck and buttons are paired by index up to the end of the shorter list.
    for (std::size_t i = 0; i < std::min(deck.size(), buttons.size()); ++i) {
        const DiceAttributes& entry = deck[i];
        // This level comes with the deck entry and is shown in developer mode. It is not the
        // power-up level, which starts at 1 below.
        levels += fmt::format("{} {} ", DiceTypeName(entry.diceType), entry.towersParams->level);
        const DiceTemplate* diceTemplate = DiceStorageSO::ForType(entry.diceType);
        // A type without a template leaves its button as it was and gets no level in the record.
        if (!diceTemplate) continue;
        buttons[i]->Init(entry.diceType, entry.diceQualityType, isPlayer ? kWhite : diceTemplate->color);
        // The price of the step from level 1 to 2.
        buttons[i]->SetText(PowerUpPrice(1));
        Side(isPlayer).userPowerUps.Set(entry.diceType, 1);
    }
    if (CompositionRoot::developerMode)
        (isPlayer ? view.userDiceLevel : view.opponentDiceLevel)->SetText(levels);
}

// Hands the pool the types of both decks, each type once and in order of first appearance: decks
// of 1, 2, 3 and 2, 3, 4 give 1, 2, 3, 4.
void GameSceneService::FillBulletPool() {
    std::vector<DiceType> types;
    for (const auto* deck : {&_matchmakingService.UserDeckList(), &_matchmakingService.OpponentDeckList()}) {
        for (const DiceAttributes& entry : *deck) {
            if (std::ranges::find(types, entry.diceType) == types.end()) types.push_back(entry.diceType);
        }
    }
    GameSceneManager::Instance()->bulletPoolingObjects->Init(types);
}

}  // namespace pipfort
