/*
 * Previews a chest and, on the button, starts the way of getting it that fits its source. The
 * controller first waits until the change of level popup has gone, then completes the request with
 * a chest id and a price text. The view turns the chest's slots into amounts by rarity and hides
 * the rows that have none. It keeps the request, because the press that uses it comes later.
 */
#include "popups/rewards/popup_chest_service.h"

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/common_controller.h"
#include "app/main_controller.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "app/text/localization_controller.h"
#include "engine/base/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/main/main_scene_manager.h"
#include "menu/shop/gem_offers.h"
#include "services/ads/ad_controller.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

using Source = IPopupChestService::Source;

constexpr std::string_view kRarityKey = "cardsRarity";
// This many leading characters of a slot id are skipped before the dice id is read.
constexpr std::size_t kDicePrefixLength = 4;
constexpr float kCertain = 100;

std::string Range(int least, int most) {
    // A least amount of 0 or below gives an empty text, which hides the row, whatever the most is.
    // Otherwise 5 and 5 give "5", and 5 and 10 give "5 - 10".
    if (least <= 0) return {};
    return least == most ? std::to_string(least) : fmt::format("{} - {}", least, most);
}

// 0 for a slot that names neither a rarity nor a known dice type.
int RarityOf(std::string_view slotID, const TableRows<ParloTableTowersTypesItem>& towerTypes) {
    // The rarity follows the key directly: "cardsRarity3" gives 3.
    if (slotID.starts_with(kRarityKey)) return ParseInt(slotID.substr(kRarityKey.size())).value_or(0);
    // The start is limited to the length because substr throws when it lies past the end. A
    // shorter id thus leaves an empty text to parse.
    const std::optional<int> diceID = ParseInt(slotID.substr(std::min(kDicePrefixLength, slotID.size())));
    const auto type = diceID ? towerTypes.Find(*diceID) : nullptr;
    return type ? type->rarity : 0;
}

}  // namespace

ChestContents::ChestContents(const ParloTableChestsItem& chest,
                             const TableRows<ParloTableTowersTypesItem>& towerTypes)
    : softMoney(Range(chest.softMoneyMin, chest.softMoneyMax)),
      hardMoney(Range(chest.hardMoneyMin, chest.hardMoneyMax)) {
    std::array<int, 4> totals{};
    for (const ChestSlot& slot : chest.slots) {
        const int rarity = RarityOf(slot.id, towerTypes);
        // Skips empty slots and those that cannot drop. The rarity check also keeps the index
        // below within the four entries.
        if (slot.count < 1 || slot.prob <= 0 || rarity < 1 || rarity > std::ssize(cards)) continue;
        // Slots of one rarity add up, and each rewrites the text with the new total. Two slots of
        // 3 and 2 cards, both at a probability of 50, end as "x0 - 5"; both at 100 they end as
        // "x5".
        const int total = totals[rarity - 1] += slot.count;
        cards[rarity - 1] = (slot.prob >= kCertain ? "x" : "x0 - ") + std::to_string(total);
    }
}

// --- The view

void PopupChest::Init(const TableRows<ParloTableTowersTypesItem>& towerTypes,
                      const ParloTableChestsItem& chest, ChestRequest request) {
    // Taken over first, since the rest of Init reads the stored copy.
    _request = std::move(request);
    const bool isForAd = _request.source == Source::AdChest;
    // Just one of the two buttons is active, and that one gets the action.
    const bool hasPrice = isForAd || _request.source == Source::Shop;
    Find("PriceButton").SetActive(hasPrice);
    Find("OkButton").SetActive(!hasPrice);
    Find<Button>(hasPrice ? "PriceButton" : "OkButton").SetAction(this, &PopupChest::OpenChest);
    Find<Text>("PriceText").SetText(_request.price);
    if (isForAd) Find<Image>("CurrencyIcon").SetSprite("icons/ad");

    Find<Text>("ChestName").SetTerm(chest.nameID);
    // Image ids count from 1, the pictures from 0.
    Find<Image>("ChestIcon")
        .SetSprite(ChestPicture(MainSceneManager::Instance()->closedChests, chest.imageID - 1));

    const ChestContents contents(chest, towerTypes);
    ShowRow("SoftMoney", contents.softMoney);
    ShowRow("HardMoney", contents.hardMoney);
    for (std::size_t i = 0; i < contents.cards.size(); ++i)
        ShowRow(fmt::format("Rarity{}", i + 1), contents.cards[i]);
}

void PopupChest::OnDestroy() {
    // Also tells the controller when the view is destroyed by something other than the controller
    // itself.
    CommonController::HidePopup<IPopupChestService>();
}

void PopupChest::ShowRow(const std::string& name, const std::string& amount) const {
    // Sets the state both ways, so a row is shown or hidden whatever the layout had.
    Find(name).SetActive(!amount.empty());
    Find<Text>(name + "/Amount").SetText(amount);
}

void PopupChest::OpenChest() {
    // The shop and rating calls take the index from the request, not the chest id. An ad chest is
    // opened through the callback handed to the ad.
    switch (_request.source) {
        case Source::Shop: return MainController::ChestBuy(_request.index);
        case Source::AdChest: return AdController::ShowRewardedAd(MainController::AdChestOpen);
        case Source::RatingReward: return MainController::GetRatingReward(_request.index, _request.isVIP);
        case Source::DailyReward: return CommonController::LogicIncVar("login", kDailyBonusTreeID);
        // This chest is for looking at only, so the press requests nothing.
        case Source::RatingLevels: return;
    }
}

// --- The controller

PopupChestService::PopupChestService(IServerService& serverService, ICharacterService& characterService,
                                     IPopupService& popupService)
    : PopupController("PopupChest"),
      _serverService(serverService),
      _characterService(characterService),
      _popupService(popupService) {
    _subscriptions.Add<EventMessage::OnSceneUnloaded>(this, &PopupChestService::OnSceneUnloaded);
}

void PopupChestService::Show(const Args& args) {
    if (Popup()) return;
    // The handle is kept so that a wait can be stopped when the menu unloads.
    _showRoutine = RoutineController::StartRoutine(ShowPopupRoutine(args), "ShowPopupRoutine");
}

// The arguments are taken by value: the routine may go on for many frames after the caller's
// reference has ended.
Routine PopupChestService::ShowPopupRoutine(Args args) {
    while (_popupService.GetPopup<IPopupChangeLevelService>()->Popup()) co_await NextFrame();
    // The qualified name reaches the base's Show; the override would only start another wait.
    PopupController::Show(args);
}

// The level's popup goes with the menu, which would let a waiting show through into the battle.
void PopupChestService::OnSceneUnloaded(int scene) {
    // Other scenes leave a waiting request alone.
    if (scene == kMainSceneIndex) StopIfAny(_showRoutine);
}

void PopupChestService::Fill(PopupChest& view, const Args& args) {
    const auto tables = _serverService.Tables();
    const ChestRequest request = ReadRequest(args);
    // Must use the completed request, as for RatingLevels the arguments do not yet carry the right
    // chest id.
    view.Init(tables->TowersTypes.Items(), tables->Chests.Items().At(request.chestID), request);
}

ChestRequest PopupChestService::ReadRequest(const Args& args) const {
    const auto tables = _serverService.Tables();
    const auto attributes = _characterService.AllAttrs();
    // Before the attributes have arrived the player counts as level 1.
    const int level = attributes ? attributes->ratingLevel : 1;

    ChestRequest request{args};
    if (request.source == Source::RatingLevels)
        request.chestID = tables->RatingLevels.Items().At(level).chestPVE;
    if (request.source == Source::Shop) {
        // The request's index counts from 1. The offers depend on the level, so the same index can
        // mean another chest at another level.
        request.price = std::to_string(ShopChestOffers(*tables, level).at(request.index - 1)->price);
    } else if (request.source == Source::AdChest) {
        // An ad chest has no price, so the button carries a localized text instead.
        request.price = LocalizationController::GetString("GET_REWARD");
    }
    return request;
}

}  // namespace pipfort
