// The operations that change the player's data, and what follows from each reply.
#include "api/parlo_api.h"
#include "api/profile/character_service.h"
#include "api/profile/profile_notices.h"
#include "api/tables/parlo_tables.h"
#include "app/bus/event_controller.h"
#include "app/prefs.h"
#include "app/stored_assets.h"
#include "engine/base/log.h"
#include "engine/runtime/random.h"

namespace pipfort {
namespace {

// Captures nothing, so it can be passed as a callback without WhileAlive.
void LogRefusal(const std::string& errorCode) {
    if (errorCode != kErrorCodeOk) Log::Error("{}", errorCode);
}

// True for "ok". A lack of money leads the player to where that currency is sold.
bool WasPaid(const std::string& errorCode, const Event<>& lacking) {
    // The caller picks the event that fits the currency of its purchase. Other errors give false
    // and raise nothing.
    if (errorCode == kErrorCodeNotEnoughMoney) lacking.Raise();
    return errorCode == kErrorCodeOk;
}

}  // namespace

void CharacterService::UserLevelReward(int index, bool isVIP) {
    const auto step = _serverService.Tables()->RewardsRating.Items().Find(index);
    // Nothing is sent for an unknown step, before the attributes have loaded, or below the needed
    // rating. For a step at 300, a record of 299 stops here and 300 goes on.
    if (!step || !_allAttrs || _allAttrs->ratingRecord < step->rating) return;

    const auto onReply = [this](const std::string& errorCode, const std::vector<BaseReward>&,
                                const ChestReward& chest) {
        Log::Error("UserLevelReward");
        if (errorCode != kErrorCodeOk) return;
        GetUserInfo();
        // A chest's money is fetched when its popup closes.
        if (chest.type.empty()) GetAllUserAttrs();
        // Raised for rewards without a chest too, so listeners may get one with an empty type.
        EventController::Invoke<EventMessage::OnChestReceived>(chest);
    };
    // The reply may come after this service is gone, and onReply uses this, so WhileAlive wraps
    // it.
    Api().Action().UserLevelReward(index, isVIP, WhileAlive(onReply));
}

void CharacterService::ChestBuy(int index) {
    // Paid in hard money, so a lack of it raises that event and no chest is received.
    Api().Action().ChestBuy(index, WhileAlive([this](const std::string& errorCode, const ChestReward& chest) {
                                if (WasPaid(errorCode, ProfileNotices::HardMoneyLacking)) ReceiveChest(chest);
                            }));
}

void CharacterService::PvEChestOpen() {
    // Nothing is paid here, so the plain check for ok replaces WasPaid.
    Api().Action().PveChestOpen(WhileAlive([this](const std::string& errorCode, const ChestReward& chest) {
        if (errorCode == kErrorCodeOk) ReceiveChest(chest);
    }));
}

void CharacterService::OpenAdChest() {
    Api().Action().ChestLoseAds(WhileAlive([this](const std::string& errorCode, const ChestReward& chest) {
        if (errorCode == kErrorCodeOk) ReceiveChest(chest);
        // Checked apart from ok, since having no chest to open is an answer of its own.
        if (errorCode == "noChest") Log::Error("NO_CHEST");
    }));
}

// The common end of the three ways to open a chest. It asks for user info but not for the
// attributes, as the money follows when the popup closes.
void CharacterService::ReceiveChest(const ChestReward& chest) {
    GetUserInfo();
    EventController::Invoke<EventMessage::OnChestReceived>(chest);
}

void CharacterService::SetDeckID(int deckID) {
    // Choosing the current deck again sends nothing, and neither does a choice made before the
    // attributes have loaded.
    if (!_allAttrs || deckID == _allAttrs->deckID) return;
    // The local id changes at once and does not wait for the reply.
    _allAttrs->SetDeckID(deckID);
    Api().Action().DeckSet(deckID, LogRefusal);
}

void CharacterService::DeckReplace(int deckID, const std::vector<int>& deck) {
    // The deck is sent as it is, with no check or local change here.
    Api().Action().DeckReplace(deckID, deck, LogRefusal);
}

void CharacterService::DiceUpgrade(int diceID) {
    Api().Action().DeckUpgrade(
        diceID, WhileAlive([this, diceID](int criticalDamage, const std::string& errorCode) {
            // In this reply the error code comes second, after the critical damage.
            if (!WasPaid(errorCode, ProfileNotices::SoftMoneyLacking)) return;
            // Told with the next user info, which brings the new levels.
            EventController::AddOneShotListener<EventMessage::OnGetUserInfo>(this, [diceID, criticalDamage] {
                EventController::Invoke<EventMessage::OnDiceUpgrade>(diceID, criticalDamage);
            });
            // Must follow the registration above, or the user info could be announced before
            // anyone listens for it.
            GetAttrsAndUserInfo();
        }));
}

void CharacterService::CurrencyExchange(int hardMoney) {
    Api().Action().MoneyConvert(hardMoney,
                                WhileAlive([this](const std::string& errorCode, int gems, int coins) {
                                    // The attributes are tested again on the reply, because they
                                    // are used below and nothing checked them before sending.
                                    if (!WasPaid(errorCode, ProfileNotices::HardMoneyLacking) || !_allAttrs)
                                        return;
                                    // These are new balances, not differences: a reply with 80
                                    // gems and 1500 coins sets exactly those.
                                    _allAttrs->hardMoney = gems;
                                    _allAttrs->softMoney = coins;
                                    // Comes after both balances are set, so listeners do not see
                                    // one old and one new.
                                    EventController::Invoke<EventMessage::SetAttributes>();
                                }));
}

void CharacterService::SetUserName(const std::string& name) {
    // An unchanged name ends here, without a request and without the event below.
    if (name == _userInfo.name) return;
    Api().Action().UserSetName(name, WhileAlive([this, name](const std::string& errorCode) {
                                   // The name is taken before the event is raised, so listeners
                                   // read the new one. After a refusal the event is raised as
                                   // well, with the old name still in place.
                                   if (errorCode == kErrorCodeOk) TakeUserName(name);
                                   LogRefusal(errorCode);
                                   EventController::Invoke<EventMessage::OnGetUserInfo>();
                               }));
}

void CharacterService::TakeUserName(const std::string& name) {
    _userInfo.name = name;
    // The flag is stored on the device, so later changes of name stop here and keep the avatar.
    if (Preferences::GetInt(Prefs::SET_NAME) != 0) return;

    // The first name on this device comes with a face.
    Preferences::SetInt(Prefs::SET_NAME, 1);
    ProfileNotices::Named.Raise(name);
    // The range starts at 1, so an id of 0 is not drawn. With 12 avatars the call is Range(1, 13).
    SetAvatarID(Random::Range(1, static_cast<int>(AvatarStorageSO::Avatars().size()) + 1));
    Log::Error("{} created", name);
}

void CharacterService::UserResetRate() {
    // The error code is ignored: the attributes are fetched again after any reply.
    Api().Action().UserResetRate(WhileAlive([this](const std::string&) {
        Log::Error("UserResetRate");
        GetAllUserAttrs();
    }));
}

void CharacterService::LogicIncVar(const std::string& incName, int treeID) {
    // An amount of 0 is left out of the request, so the size of the step is up to the server.
    Api().Logic().IncVar(incName, treeID, 0,
                         WhileAlive([this](const std::string&, const std::string& errorCode) {
                             // The trees are fetched again only when the variable did change.
                             if (errorCode == kErrorCodeOk) GetLogic();
                         }));
}

void CharacterService::BuyPvEKeys() {
    // Buying keys and earning them by an ad end in the same handler.
    Api().Action().PveKeysBuy(
        WhileAlive([this](const std::string& errorCode) { OnPvEKeysReply(errorCode); }));
}

void CharacterService::GetPvEAdKeys() {
    Api().Action().PveKeysAds(
        WhileAlive([this](const std::string& errorCode) { OnPvEKeysReply(errorCode); }));
}

// New key counts are not in the reply, so success leads to a fetch of attributes and user info.
void CharacterService::OnPvEKeysReply(const std::string& errorCode) {
    if (WasPaid(errorCode, ProfileNotices::HardMoneyLacking)) GetAttrsAndUserInfo();
}

}  // namespace pipfort
