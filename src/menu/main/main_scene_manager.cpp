/*
 * Looks up the menu's widgets by name and wires them together while the component is constructed.
 * The constructor publishes itself for Instance(), binds the pager, the pages and the header in
 * that order, and then lets the battle page listen to the profile's notices. From then on other
 * code reaches pages, texts and effects through the public members. OnStart only sets the
 * developer widget and has the popups made ready.
 */
#include "menu/main/main_scene_manager.h"

#include <array>

#include "api/profile/profile_notices.h"
#include "app/composition_root.h"
#include "app/scenes.h"
#include "app/ui/event_click_listener.h"
#include "app/ui/scroll_rect_ext.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/chat/chat_manager.h"
#include "menu/collection/menu_dices.h"
#include "menu/leaderboards/leaderboard_manager.h"
#include "menu/main/menu_access.h"
#include "menu/shop/menu_shop.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

// A tab's place here becomes its index in the pager's lists, so the order must be that of the
// pages. BattleTab stands at 2, counted from 0, and kBattlePageIndex has to follow if it moves.
constexpr std::array kTabs{"ShopTab", "DiceTab", "BattleTab", "LeaderboardTab", "ChatTab"};
constexpr int kBattlePageIndex = 2;
constexpr int kChestPictureCount = 6;
// The popups that the menu's buttons open, made ahead so that a tap shows one in the same frame.
constexpr std::array kReadyPopups{"PopupChooseBattle", "PopupUserInfo", "PopupOptions",
                                  "PopupDailyBonus",   "PopupChest",    "PopupDiceInfo"};

// Set by the constructor and not cleared by hand; users test the Ref to learn whether the menu is
// loaded.
Ref<MainSceneManager> instance;

std::vector<Sprite> ChestPictures(std::string_view state) {
    std::vector<Sprite> pictures;
    // File names count from 1 and the list from 0, so chests/closed_3 lands at index 2.
    for (int imageID = 1; imageID <= kChestPictureCount; ++imageID) {
        pictures.emplace_back(fmt::format("chests/{}_{}", state, imageID));
    }
    return pictures;
}

void ListenToProfile(MenuBattle& page) {
    ProfileNotices::Named.Subscribe(&page,
                                    [&page](const std::string& name) { page.userNameText->SetText(name); });
    // The preloader holds the place of the picture until one is ready, so the two trade visibility
    // here.
    ProfileNotices::AvatarReady.Subscribe(&page, [&page](const Sprite& avatar) {
        page.avatar->SetActive(true);
        page.avatarPreloader->SetActive(false);
        page.avatar->SetSprite(avatar);
    });
    ProfileNotices::HardMoneyLacking.Subscribe(&page, OpenShopAtHardMoney);
    ProfileNotices::SoftMoneyLacking.Subscribe(&page, OpenShopAtSoftMoney);
}

}  // namespace

// With six pictures, index 5 gives the sixth, while 6 and -1 both give the first. The list must
// not be empty, as front() needs an element.
Sprite ChestPicture(const std::vector<Sprite>& pictures, int index) {
    return index >= 0 && index < std::ssize(pictures) ? pictures[index] : pictures.front();
}

MainSceneManager::MainSceneManager(Object& owner)
    : Component(owner),
      pager(Find<ScrollRectExt>("Pager")),
      closedChests(ChestPictures("closed")),
      openedChests(ChestPictures("open")),
      tutorialFade(Find("TutorialFade")),
      tutorialArrow(Find("TutorialArrow")),
      tutorialStartGameText(Find<Text>("TutorialText")),
      coinsAnim(Find<Particles>("CoinsAnim")),
      gemsAnim(Find<Particles>("GemsAnim")),
      expAnim(Find<Particles>("ExpAnim")),
      expLoseAnim(Find<Particles>("ExpLoseAnim")),
      cardsAnim(Find<Particles>("CardsAnim")),
      _devMode(Find("DevMode")) {
    // Already here, so that the pages find the pager while they bind their own widgets.
    instance = this;
    BindPager();
    // This sets menuBattle, which ListenToProfile dereferences below, so it can't be moved after
    // that call.
    BindPages();
    BindHeader();
    ListenToProfile(*menuBattle);
    tutorialFade->Add<EventClickListener>();
    expAnim->SetTarget(Find("RatingIcon"));
    cardsAnim->SetTarget(Find("PvEChestButton"));
}

Ref<MainSceneManager> MainSceneManager::Instance() {
    return instance;
}

void MainSceneManager::BindPager() {
    pager->useSnap = true;
    pager->startingPage = kBattlePageIndex;
    // Both lists grow in step, so one index means the same tab in each.
    for (const char* name : kTabs) {
        Object& tab = Find(name);
        pager->pageButtons.emplace_back(tab.GetOrAdd<Button>());
        pager->selectedPages.emplace_back(tab.Find("Selected").GetOrAdd<Image>());
    }
    pager->Owner().Add<EventClickListener>(pager);
}

void MainSceneManager::BindPages() {
    // The shop and dice pages get their component here, along with their tab, while the other
    // three pages are looked up with theirs in place. menuShop must be set before the VIP button
    // is bound to it.
    menuShop = Find("ShopPage").Add<MenuShop>(Find("ShopTab"));
    Find<Button>("VipButton").SetAction(menuShop.Get(), &MenuShop::OnVipClick);
    menuDices = Find("DicePage").Add<MenuDices>(Find("DiceTab"));
    menuBattle = Find<MenuBattle>("BattlePage");
    menuLeaderboardManager = Find<LeaderboardManager>("LeaderboardPage");
    menuChatManager = Find<ChatManager>("ChatPage");
}

// All pages share one header.
void MainSceneManager::BindHeader() {
    // The counters write a balance to every text in these lists, so a further display of it only
    // has to be added here.
    hardMoneyTexts = {Find<Text>("Header/HardMoneyText")};
    softMoneyTexts = {Find<Text>("Header/SoftMoneyText")};
    // The same icon is entered once per tab, five times in all, so that a lookup by page index
    // works on each page.
    hardMoneyFields.assign(kTabs.size(), Find("Header/HardMoneyIcon"));
    softMoneyFields.assign(kTabs.size(), Find("Header/SoftMoneyIcon"));
    Find<Button>("Header/HardMoneyButton").SetAction(OpenShopAtHardMoney);
    Find<Button>("Header/SoftMoneyButton").SetAction(OpenShopAtSoftMoney);
}

void MainSceneManager::OnStart() {
    _devMode->SetActive(CompositionRoot::developerMode);
    for (const char* name : kReadyPopups) PopupManager::KeepReady(name);
}

void MainSceneManager::OnApplicationPause(bool paused) {
    // Only the way into a pause is tracked, not the return from it.
    if (paused)
        AnalyticsTracker::TrackEvent(AnalyticsTracker::APPLICATION_PAUSE, "scene_name", kMainSceneName);
}

}  // namespace pipfort
