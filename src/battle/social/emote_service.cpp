/*
 * Routes emotes between the popup, the relay and the bot. The bot's emotes start from a scene
 * load, a player's emote or damage, and go through MaybeCastBotEmote, which checks the chance and
 * the match's remaining count. BotEmoteRoutine then waits and hands the id to OnEmoteReceived, so
 * mute and the end of the match hold for the bot as for a real player. Callers of
 * MaybeCastBotEmote check IsBot first.
 */
#include "battle/social/emote_service.h"

#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/relay_events.h"
#include "battle/social/bot_emote_behaviour.h"
#include "engine/runtime/random.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/toggle.h"

namespace pipfort {
namespace {

const BotEmoteBehaviour& Bot() {
    return BotEmoteBehaviour::Instance();
}

bool Happens(float chance) {
    return Random::Range(0.0f, 1.0f) < chance;
}

}  // namespace

EmoteService::EmoteService(IPopupService& popupService) : _popupService(popupService) {
    _subscriptions.Add<EventMessage::OnEmoteReceived>(this, &EmoteService::OnEmoteReceived);
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &EmoteService::OnSceneLoaded);
    _subscriptions.Add<EventMessage::OnSceneUnloaded>(this, &EmoteService::OnSceneUnloaded);
    _subscriptions.Add<EventMessage::OnPlayerDamaged>(this, &EmoteService::OnPlayerDamaged);
    _subscriptions.Add<EventMessage::GameOver>(this, &EmoteService::OnGameOver);
}

void EmoteService::SendEmote(int id) {
    _popupService.ShowPopup<IPopupEmotionService>({id, true});
    relay_event::kEmote.Send(id);
    if (GameController::IsBot()) MaybeCastBotEmote(Bot().BotReplyChance, Bot().BotReplyEmoji);
}

void EmoteService::OnEmoteReceived(int id) {
    // Testing _isOver first means that the scene's toggle is not read once the match has ended.
    if (_isOver || GameSceneManager::Instance()->muteToggleClick->IsOn()) return;
    _popupService.ShowPopup<IPopupEmotionService>({id, false});
}

void EmoteService::OnSceneLoaded(int scene) {
    if (scene != kGameSceneIndex) return;
    _isOver = false;
    if (!GameController::IsBot()) return;
    const bool botHasFeelings = Happens(Bot().BotEmojiChance);
    // The upper end is left out, hence the + 1: the bot gets 1 to 5 emotes. This has to be set
    // before the hello below, which already draws on it.
    _botEmoteCount = Random::Range(1, Bot().BotEmojiMaxCount + 1);
    Log::Error("Bot inited: botEmoteCount = {}, botEmote = {}", _botEmoteCount, botHasFeelings);
    MaybeCastBotEmote(Bot().BotHelloChance, Bot().BotHelloEmoji);
}

void EmoteService::OnSceneUnloaded(int scene) {
    // Covers leaving the scene without a GameOver. A routine still waiting would otherwise go on
    // to read the mute toggle of a scene that is gone.
    if (scene == kGameSceneIndex) StopBotEmotes();
}

// A bubble that came late, a jeer at the last life or the other player's, would cover the results' banner.
void EmoteService::OnGameOver() {
    // From here OnEmoteReceived drops what the relay still delivers. The next two calls deal with
    // the bot's waiting emotes and the bubble already on screen.
    _isOver = true;
    StopBotEmotes();
    _popupService.HidePopup<IPopupEmotionService>();
}

void EmoteService::StopBotEmotes() {
    for (const RoutineTaskPtr& task : std::exchange(_botEmotes, {})) StopIfAny(task);
}

void EmoteService::OnPlayerDamaged(bool isPlayer) {
    // Co-op has one life bar for both sides, so the two bars compared below apply only to a duel.
    if (!GameController::IsBot() || GameController::IsPvE()) return;
    const GameSceneManager& view = *GameSceneManager::Instance();
    if (isPlayer && view.hpUser->Value() > 0) {
        MaybeCastBotEmote(Bot().BotJeerChance, Bot().BotJeerEmoji);
    } else if (view.hpOpponent->Value() > 0) {
        MaybeCastBotEmote(Bot().BotUpsetChance, Bot().BotUpsetEmoji);
    }
}

void EmoteService::MaybeCastBotEmote(float chance, const std::vector<int>& emotes) {
    if (!Happens(chance) || _botEmoteCount <= 0) return;
    // Counted when scheduled, not when shown, so an emote that mute later hides is spent too. With
    // 1 left, a hello uses it up and a later reply is refused.
    --_botEmoteCount;
    _botEmotes.push_back(RoutineController::StartRoutine(BotEmoteRoutine(Random::Pick(emotes))));
}

Routine EmoteService::BotEmoteRoutine(int id) {
    const float delay = Random::Range(Bot().BotReactionMinTime, Bot().BotReactionMaxTime);
    Log::Error("BotEmote, delay = {}", delay);
    co_await WaitSeconds(delay);
    OnEmoteReceived(id);
}

}  // namespace pipfort
