/*
 * Forwards each static call to the service that owns the matter. Service<T>() asks the provider of
 * the current facade instance for T at every call, so nothing is cached here and a replaced
 * service is picked up at the next call. The calls therefore need a live MainController, and a
 * failure to resolve reaches the caller as an exception.
 */
#include "app/main_controller.h"

#include "api/profile/i_character_service.h"
#include "battle/realtime/i_relay_service.h"
#include "menu/chat/i_chat_service.h"
#include "menu/main/i_main_scene_service.h"
#include "services/match/i_matchmaking_service.h"
#include "services/startup/i_server_service.h"
#include "services/store/i_iap_service.h"

namespace pipfort {

// The temporary shared pointer lasts until the end of the full expression, so the service stays
// alive for the whole call even if the container lets go of it meanwhile. The same holds for the
// methods below.
int MainController::ChatMuteTime() {
    return Service<IChatService>()->MuteTimeLeft();
}

bool MainController::IsChatModerator() {
    return Service<IChatService>()->IsModerator();
}

void MainController::SendChatMessage(const std::string& messageText) {
    Service<IChatService>()->SendChatMessage(messageText);
}

void MainController::MuteUser(int userId, int time, const std::string& reasonText) {
    Service<IChatService>()->MuteUser(userId, time, reasonText);
}

bool MainController::IsReconnect() {
    return Service<IMatchmakingService>()->IsReconnect();
}

bool MainController::IsPvPBusted() {
    return Service<IMatchmakingService>()->IsPvPBusted();
}

void MainController::PrivateInvite(int userID, bool isPvP) {
    Service<IMatchmakingService>()->PrivateInvite(userID, isPvP);
}

bool MainController::IsRegionSwitched() {
    return Service<IRelayService>()->IsRegionSwitched();
}

void MainController::StartRelayConnect() {
    Service<IRelayService>()->StartConnect();
}

// The caller shares ownership of the profile, so it may outlast the call.
std::shared_ptr<SocialUserProfile> MainController::FacebookProfile() {
    return Service<ICharacterService>()->FacebookProfile();
}

void MainController::BuyItem(const std::string& sku) {
    Service<IIAPService>()->BuyItem(sku);
}

// Rarity comes from the server service, while the profile and upgrades of dice go through the
// character service.
int MainController::GetDiceRarityById(int diceId) {
    return Service<IServerService>()->GetRarityByDiceId(diceId);
}

std::vector<DiceType> MainController::NewDiceTypes() {
    return Service<IMainSceneService>()->NewDiceTypes();
}

// The container is passed on by reference and not copied, so the service works on the view's own
// object.
void MainController::SwitchDice(int diceID, DiceContainer& diceContainer) {
    Service<IMainSceneService>()->SwitchDice(diceID, diceContainer);
}

void MainController::OnToggleValueChange(int deckID) {
    Service<IMainSceneService>()->OnToggleValueChange(deckID);
}

void MainController::FacebookLogin() {
    Service<ICharacterService>()->FacebookInit();
}

// The callback is moved on, since this function has no further use for it.
void MainController::LoadUrlAvatar(const std::string& url, std::function<void(const Sprite&)> callback) {
    Service<ICharacterService>()->LoadUrlAvatar(url, std::move(callback));
}

void MainController::GetAllUserAttrs() {
    Service<ICharacterService>()->GetAllUserAttrs();
}

void MainController::SetUserName(const std::string& name) {
    Service<ICharacterService>()->SetUserName(name);
}

void MainController::DiceUpgrade(int diceID) {
    Service<ICharacterService>()->DiceUpgrade(diceID);
}

// The index and the VIP flag go unchanged to UserLevelReward, which is the name to search for when
// following this call.
void MainController::GetRatingReward(int index, bool isVIP) {
    Service<ICharacterService>()->UserLevelReward(index, isVIP);
}

void MainController::ChestBuy(int index) {
    Service<ICharacterService>()->ChestBuy(index);
}

void MainController::AdChestOpen() {
    Service<ICharacterService>()->OpenAdChest();
}

void MainController::PvEChestOpen() {
    Service<ICharacterService>()->PvEChestOpen();
}

void MainController::GetPvEAdKeys() {
    Service<ICharacterService>()->GetPvEAdKeys();
}

}  // namespace pipfort
