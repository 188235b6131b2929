/*
 * Reacts to the player's data and to scene changes, and passes them on to the menu's counters,
 * road, decks and collection. SetAttributes does most of the work: it stores the VIP flags and
 * rebuilds the decks even without a menu, then draws on the menu if one is loaded. OnGetUserInfo
 * relies on those flags and attributes for the keys, the name and the dice. A routine started with
 * each menu visit waits for the counters to settle the level before it offers the chest for a lost
 * match.
 */
#include "menu/main/main_scene_service.h"

#include <algorithm>

#include "api/profile/i_character_service.h"
#include "api/records/reward_records.h"
#include "api/tables/parlo_tables.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "app/text/localization_controller.h"
#include "battle/records/match_models.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/main_scene_manager.h"
#include "menu/main/tutorial_stage.h"
#include "menu/shop/menu_shop.h"
#include "net/auth/parlo_auth_communicator.h"
#include "popups/i_popup_service.h"
#include "services/analytics/analytics_tracker.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

// The Duel button is lifted over the darkened menu; the hand that presses it comes over that.
constexpr int kAboveTheDuelButton = 12;

// For user 42 this gives "User42". It is both the name set in the tutorial and the one shown while
// none is chosen.
std::string DefaultName() {
    return fmt::format("User{}", ParloAuthCommunicator::UserID());
}

bool HasChosenName() {
    return Preferences::GetInt(Prefs::SET_NAME) != 0;
}

void ShowAsBought(const MenuShop& shop, std::string_view pass) {
    for (const Ref<ItemShop>& cell : shop.ItemShopList) {
        if (!Contains(cell->Owner().Name(), pass)) continue;
        // A cell may hold several buttons in its tree, and each has to stop responding, not just
        // the first.
        for (Button* button : cell->Owner().GetAllInTree<Button>()) button->SetInteractable(false);
        cell->Owner().SetGrey(true);
        return;
    }
}

}  // namespace

MainSceneService::MainSceneService(ICharacterService& characterService, IServerService& serverService,
                                   IPopupService& popupService, IDiceService& diceService,
                                   IMatchmakingService& matchmakingService)
    : _characterService(characterService),
      _serverService(serverService),
      _popupService(popupService),
      _matchmakingService(matchmakingService),
      _counters(characterService, popupService),
      _road(characterService, serverService),
      _decks(characterService, diceService),
      _collection(characterService, serverService, diceService) {
    // These events can come while no menu is loaded, which is why the handlers that draw ask for
    // MainSceneManager::Instance() and test it first.
    EventController::AddListener<EventMessage::SetAttributes>(this, &MainSceneService::SetAttributes);
    EventController::AddListener<EventMessage::OnGetUserInfo>(this, &MainSceneService::OnGetUserInfo);
    EventController::AddListener<EventMessage::OnChestReceived>(this, &MainSceneService::OnChestReceived);
    EventController::AddListener<EventMessage::OnSceneLoaded>(this, &MainSceneService::OnSceneLoaded);
    EventController::AddListener<EventMessage::OnSceneUnloaded>(this, &MainSceneService::OnSceneUnloaded);
    EventController::AddListener<EventMessage::OnGetLogic>(this, &MainSceneService::DailyBonus);
    EventController::AddListener<EventMessage::OnLanguageChanged>(this, &MainSceneService::OnLanguageChanged);
}

// --- Scenes

void MainSceneService::OnSceneLoaded(int scene) {
    // Stays true through the first visit to the menu and is reset when that scene unloads, so
    // SetCounters can tell launch from a return after a match.
    if (scene == kStartSceneIndex) _isFirstStart = true;
    if (scene != kMainSceneIndex) return;
    // Has to precede the routine, which would otherwise read the level flags left from the
    // previous visit.
    _counters.BeginVisit();
    RoutineController::StartRoutine(InitAdChest(), "InitAdChest");
}

void MainSceneService::OnSceneUnloaded(int scene) {
    if (scene == kGameSceneIndex) _road.NoteMatch();
    if (scene == kMainSceneIndex) _isFirstStart = false;
}

// The consolation for a lost match comes after the news of a lost level.
Routine MainSceneService::InitAdChest() {
    if (!_matchmakingService.GameFinish().chestLoseAds) co_return;
    while (!_counters.IsLevelChangeDecided()) co_await NextFrame();
    // The flags are settled by the first SetLevel of the visit, but the level popup opens only
    // when the rating count has ended. The routine therefore waits for the popup itself before it
    // goes on.
    if (_counters.IsLevelChanged()) {
        while (!_popupService.GetPopup<IPopupChangeLevelService>()->Popup()) co_await NextFrame();
    }
    Log::Error("СУНДУК");
    // Read after the waiting, so the chest belongs to the level the player has now: after a fall
    // from 5 to 4 it is the one in the row of level 4.
    const int level = _characterService.AllAttrs()->ratingLevel;
    const int chestID = _serverService.Tables()->RatingLevels.Items().At(level).chestPVPLose;
    _popupService.ShowPopup<IPopupChestService>({IPopupChestService::Source::AdChest, chestID});
}

// --- Attributes

void MainSceneService::SetAttributes() {
    const auto attributes = _characterService.AllAttrs();
    // A player with matches behind them is past the tutorial, whatever stage is stored. This comes
    // before StepTutorial, which acts on the stage and could start a training match.
    if (attributes->gameCount > 0 && CurrentTutorialStage() < TutorialStage::Done) FinishTutorial();
    _isVIP = attributes->pvpVipMode == 1;
    _isPvEVIP = attributes->pveVipMode == 1;
    // Must run before SetLevel below, so that the first level of a run has something equal to be
    // compared with.
    _counters.NoteFirstLevel();
    _decks.Rebuild();

    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    // What stands above is kept up to date without a menu; everything below draws on one.
    if (!scene) return;
    StepTutorial(*scene);
    // Shows the icon and records whether the level changed, without announcing it. The
    // announcement is left to the end of the rating count that SetCounters may start.
    _counters.SetLevel(scene, false);
    ShowAttributeTexts(*scene);
    scene->menuBattle->vipLocker->SetActive(!_isVIP);
    _counters.SetCounters(*scene, _isFirstStart);
    ShowShopVipState(*scene);
    _road.Refresh(*scene->menuBattle, _isFirstStart);
}

void MainSceneService::StepTutorial(MainSceneManager& scene) {
    if (CurrentTutorialStage() == TutorialStage::TrainingMatch) {
        // The match is started without asking for a name, so the player gets the default one; the
        // question follows at the FirstPvP stage.
        if (!HasChosenName()) _characterService.SetUserName(DefaultName());
        AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_TUTORIAL, "state", "TUTORIAL_START");
        scene.menuBattle->StartPvPMatch(0);
    }
    scene.menuBattle->SetButtons();
    // The stage is read afresh here rather than kept from the test above, and only FirstPvP needs
    // the name popup and the pointer to the button.
    if (CurrentTutorialStage() != TutorialStage::FirstPvP) return;

    _popupService.ShowPopup<IPopupInputService>({IPopupInputService::Asks::Name, DefaultName()});
    scene.tutorialStartGameText->SetTerm("TUTORIAL_START_PVP");
    scene.tutorialArrow->SetSortOverride(kAboveTheDuelButton);
    scene.tutorialArrow->SetActive(true);
    scene.tutorialFade->SetActive(true);
}

void MainSceneService::ShowAttributeTexts(MainSceneManager& scene) {
    const auto attributes = _characterService.AllAttrs();
    // The text is put together from a translated word and a number, so it can't follow a new
    // language by itself; OnLanguageChanged has it built again.
    scene.menuBattle->levelText->SetText(
        fmt::format("{} {}", LocalizationController::GetString("LEVEL"), attributes->ratingLevel));
    scene.menuDices->ShowCriticalDamage(attributes->criticalDamage);
}

void MainSceneService::OnLanguageChanged() {
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    // The language may change before the attributes have come or while another scene is open, and
    // then there is nothing to redraw.
    if (scene && _characterService.AllAttrs()) ShowAttributeTexts(*scene);
}

void MainSceneService::ShowShopVipState(MainSceneManager& scene) const {
    const MenuShop& shop = *scene.menuShop;
    const auto section = std::ranges::find_if(shop.shopMenuList, [](const Ref<Object>& candidate) {
        return Contains(candidate->Name(), "Premium");
    });
    // Without a premium section the cells are left as they are too.
    if (section == shop.shopMenuList.end()) return;

    (*section)->SetActive(!_isVIP || !_isPvEVIP);
    // With one pass owned the section stays visible and only the bought pass is greyed; with both
    // it is hidden as a whole.
    if (_isVIP) ShowAsBought(shop, "VIP");
    if (_isPvEVIP) ShowAsBought(shop, "VIP_PVE");
}

// --- User info, chests and the daily bonus

void MainSceneService::OnGetUserInfo() {
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    const auto attributes = _characterService.AllAttrs();
    // User info alone is not enough, as the key count and the active deck come from the
    // attributes.
    if (!scene || !attributes) return;

    if (auto* message = _popupService.GetPopup<IPopupChatMessageService>(); message->Popup())
        message->UpdatePveButton();

    const UserInfoModel& userInfo = _characterService.UserInfo();
    // _isPvEVIP is the value from the latest SetAttributes, so the limit changes only after new
    // attributes have been handled.
    const int maxKeys = _isPvEVIP ? _characterService.PvEKeysMaxVIP() : _characterService.PvEKeysMax();
    scene->menuBattle->InitPvEButton(attributes->pveKeys, maxKeys, userInfo.pveKeysTimeLeft,
                                     _characterService.PvEKeysRefreshPrice(), attributes->pveKeysAds);
    // The preference is this device's: an account named on another device shows its name too.
    const bool isNamed = HasChosenName() || !userInfo.name.empty();
    scene->menuBattle->userNameText->SetText(isNamed ? userInfo.name : DefaultName());
    // Applies the account's active deck again, so the menu follows the deck stored with the
    // attributes.
    _decks.OnToggleValueChange(attributes->deckID);
    _collection.Refresh(*scene->menuDices);
}

void MainSceneService::OnChestReceived(const ChestReward& reward) {
    // A reward that arrives outside the menu opens no popup here.
    if (reward.IsAbsent() || !MainSceneManager::Instance()) return;
    const auto chest = _serverService.Tables()->Chests.Items().Find(reward.id);
    if (!chest) return Log::Error("[MainSceneService] The tables do not know the chest {}", reward.id);
    // The popup takes an index, not the table's imageID: imageID 3 becomes 2, the place of the
    // third picture in the menu's chest lists.
    _popupService.ShowPopup<IPopupOpenChestService>({reward, chest->imageID - 1});
}

void MainSceneService::DailyBonus() {
    Log::Error("DailyBonus");
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    if (!scene) return;
    // The bonus counts as taken when a node of its tree has "wait" in its name. If no node
    // matches, as with an empty list, the icon is lit.
    const bool isTaken =
        std::ranges::any_of(_characterService.Logic().value(), [](const UserLogicTree& tree) {
            return tree.node.treeID == kDailyBonusTreeID && Contains(tree.node.name, "wait");
        });
    scene->menuBattle->dailyBonusNotifyIcon->SetActive(!isTaken);
}

}  // namespace pipfort
