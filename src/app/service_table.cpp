/*
 * Fills the registry with ready objects and with pairs of interface and class, then has the
 * container build or release chosen services for each phase of the program. RegisterServices has
 * to come first, since the resolve functions ask for types that it registers. They drop what
 * Resolve returns: the call is made for the construction itself. Startup, menu and battle have a
 * list each, and the battle release covers the battle list plus the chat service. A service on no
 * list, such as the login service, is registered but not built by these functions.
 */
#include "app/service_table.h"

#include "api/profile/character_service.h"
#include "app/common_controller.h"
#include "app/container/di_service.h"
#include "app/container/service_provider.h"
#include "app/main_controller.h"
#include "battle/board/dice_battle_service.h"
#include "battle/game_controller.h"
#include "battle/game_scene_service.h"
#include "battle/realtime/relay_event_service.h"
#include "battle/realtime/relay_service.h"
#include "battle/social/emote_service.h"
#include "menu/chat/chat_service.h"
#include "menu/collection/dice_service.h"
#include "menu/leaderboards/leaderboard_service.h"
#include "menu/main/main_scene_service.h"
#include "menu/shop/black_market_service.h"
#include "menu/shop/shop_service.h"
#include "mobs/mob_service.h"
#include "popups/battle/popup_boss_arrive_service.h"
#include "popups/battle/popup_dice_info_in_game_service.h"
#include "popups/battle/popup_emotion_chooser_service.h"
#include "popups/battle/popup_emotion_service.h"
#include "popups/battle/popup_give_up_service.h"
#include "popups/battle/popup_wait_other_player_service.h"
#include "popups/dice/popup_dice_info_service.h"
#include "popups/dice/popup_upgrade_dice_service.h"
#include "popups/match/popup_choose_battle.h"
#include "popups/match/popup_input.h"
#include "popups/match/popup_invite.h"
#include "popups/match/popup_match_searching_service.h"
#include "popups/match/popup_results.h"
#include "popups/popup_factory.h"
#include "popups/popup_service.h"
#include "popups/profile/popup_chat_message.h"
#include "popups/profile/popup_choose_account.h"
#include "popups/profile/popup_choose_avatar.h"
#include "popups/profile/popup_user_info.h"
#include "popups/rewards/popup_black_market_item_bought_service.h"
#include "popups/rewards/popup_change_level_service.h"
#include "popups/rewards/popup_chest_service.h"
#include "popups/rewards/popup_confirm_action_service.h"
#include "popups/rewards/popup_daily_bonus_service.h"
#include "popups/rewards/popup_open_chest_service.h"
#include "popups/settings/popup_languages.h"
#include "popups/settings/popup_options.h"
#include "popups/system/popup_disconnect.h"
#include "popups/system/popup_new_version.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_service.h"
#include "services/match/matchmaking_service.h"
#include "services/notifications/notifications_service.h"
#include "services/notifications/push_service.h"
#include "services/startup/login_service.h"
#include "services/startup/server_service.h"
#include "services/store/iap_service.h"

namespace pipfort {

// A new service needs a line here, and a second one in a resolve function below if it must exist
// before something asks for it.
void RegisterServices(DIService& registry, DIContainer& container) {
    // The four instances are constructed on the spot, before the Register calls below have run, so
    // their constructors cannot count on the services listed there. Each is stored under the type
    // in the angle brackets, which is the type to ask for.
    registry.RegisterInstance<IServiceProvider>(std::make_shared<ServiceProvider>(container));
    registry.RegisterInstance<IFactoryService<IPopup>>(std::make_shared<PopupFactory>(container));
    // The wrapper is given the container and not a login service, which is why it can be made
    // before ILoginService is registered.
    registry.RegisterInstance<LazyService<ILoginService>>(
        std::make_shared<LazyService<ILoginService>>(container));
    registry.RegisterInstance<LazyService<INotificationsService>>(
        std::make_shared<LazyService<INotificationsService>>(container));

    // The one registration that names a life time; the others take Register's default. Transient,
    // in the usual sense of dependency injection, gives each resolve an object of its own, so
    // state kept in one LoginService is not there in the next.
    registry.Register<ILoginService, LoginService>(ServiceLifeTime::Transient);
    // With a single type argument the class is its own key and is resolved by that name, as
    // happens below with the four controllers, PushService and RelayEventService.
    registry.Register<GameController>();
    registry.Register<CommonController>();
    registry.Register<AdController>();
    registry.Register<MainController>();
    // With two type arguments the first is the key and the second the class built for it, so
    // callers resolve IServerService and not ServerService.
    registry.Register<IServerService, ServerService>();
    registry.Register<IIAPService, IAPService>();
    registry.Register<IMobService, MobService>();
    registry.Register<IChatService, ChatService>();
    registry.Register<IDiceBattleService, DiceBattleService>();
    registry.Register<IRelayService, RelayService>();
    registry.Register<RelayEventService>();
    registry.Register<IGameSceneService, GameSceneService>();
    registry.Register<ICharacterService, CharacterService>();
    registry.Register<IMainSceneService, MainSceneService>();
    registry.Register<IMatchmakingService, MatchmakingService>();
    registry.Register<IDiceService, DiceService>();
    registry.Register<IShopService, ShopService>();
    registry.Register<ILeaderboardService, LeaderboardService>();
    registry.Register<PushService>();
    registry.Register<INotificationsService, NotificationsService>();
    registry.Register<IAdService, AdService>();
    registry.Register<IBlackMarketService, BlackMarketService>();
    registry.Register<IEmoteService, EmoteService>();
    // Startup builds IPopupService and nine of the popup services that follow. The others,
    // IPopupOptionsService for example, are on none of the resolve lists.
    registry.Register<IPopupService, PopupService>();
    registry.Register<IPopupResultsService, PopupResultsService>();
    registry.Register<IPopupMatchSearchingService, PopupMatchSearchingService>();
    registry.Register<IPopupGiveUpService, PopupGiveUpService>();
    registry.Register<IPopupChestService, PopupChestService>();
    registry.Register<IPopupBossArriveService, PopupBossArriveService>();
    registry.Register<IPopupOpenChestService, PopupOpenChestService>();
    registry.Register<IPopupDiceInfoService, PopupDiceInfoService>();
    registry.Register<IPopupConfirmActionService, PopupConfirmActionService>();
    registry.Register<IPopupUserInfoService, PopupUserInfoService>();
    registry.Register<IPopupInputService, PopupInputService>();
    registry.Register<IPopupUpgradeDiceService, PopupUpgradeDiceService>();
    registry.Register<IPopupDailyBonusService, PopupDailyBonusService>();
    // Results have three keys: this one, IPopupResultsService and IPopupResultsPVEService. A
    // caller picks the variant by the interface it asks for.
    registry.Register<IPopupResultsTutorialService, PopupResultsTutorialService>();
    registry.Register<IPopupChangeLevelService, PopupChangeLevelService>();
    registry.Register<IPopupDisconnectService, PopupDisconnectService>();
    registry.Register<IPopupOptionsService, PopupOptionsService>();
    registry.Register<IPopupDiceInfoInGameService, PopupDiceInfoInGameService>();
    registry.Register<IPopupResultsPVEService, PopupResultsPVEService>();
    registry.Register<IPopupChooseBattleService, PopupChooseBattleService>();
    registry.Register<IPopupInviteService, PopupInviteService>();
    registry.Register<IPopupChatMessageService, PopupChatMessageService>();
    registry.Register<IPopupChooseAccountService, PopupChooseAccountService>();
    registry.Register<IPopupNewVersionService, PopupNewVersionService>();
    registry.Register<IPopupBlackMarketItemBoughtService, PopupBlackMarketItemBoughtService>();
    registry.Register<IPopupChooseAvatarService, PopupChooseAvatarService>();
    registry.Register<IPopupLanguagesService, PopupLanguagesService>();
    registry.Register<IPopupWaitOtherPlayerService, PopupWaitOtherPlayerService>();
    registry.Register<IPopupEmotionChooserService, PopupEmotionChooserService>();
    registry.Register<IPopupEmotionService, PopupEmotionService>();
}

// The order differs from that of RegisterServices: AdController is registered before
// MainController but resolved after it. Sorting this list to match would change which of the two
// hears a bus message first.
void ResolveStartupServices(DIContainer& container) {
    container.Resolve<GameController>();
    container.Resolve<CommonController>();
    container.Resolve<MainController>();
    container.Resolve<AdController>();
    container.Resolve<IServerService>();
    container.Resolve<IAdService>();
    container.Resolve<IIAPService>();
    container.Resolve<IDiceService>();
    container.Resolve<IMainSceneService>();
    container.Resolve<IShopService>();
    container.Resolve<IRelayService>();
    container.Resolve<ICharacterService>();
    container.Resolve<IPopupService>();
    // A popup service that listens to the bus hears nothing until it is built, so taking one of
    // these nine off the list would make it deaf until something else resolves it.
    container.Resolve<IPopupOpenChestService>();
    container.Resolve<IPopupDiceInfoService>();
    container.Resolve<IPopupConfirmActionService>();
    container.Resolve<IPopupUserInfoService>();
    container.Resolve<IPopupUpgradeDiceService>();
    container.Resolve<IPopupChooseBattleService>();
    container.Resolve<IPopupInviteService>();
    container.Resolve<IPopupChooseAccountService>();
    container.Resolve<IPopupNewVersionService>();
    container.Resolve<IBlackMarketService>();
    container.Resolve<IEmoteService>();
    container.Resolve<ILeaderboardService>();
    container.Resolve<PushService>();
}

// ReleaseBattleServices gives up the chat service but not matchmaking, so after a battle this has
// to resolve chat anew.
void ResolveMenuServices(DIContainer& container) {
    container.Resolve<IMatchmakingService>();
    container.Resolve<IChatService>();
}

// Each of these four types has its Release in ReleaseBattleServices. A service added here needs
// one there too, or it is left out when the battle's services are given up.
void ResolveBattleServices(DIContainer& container) {
    container.Resolve<RelayEventService>();
    container.Resolve<IGameSceneService>();
    container.Resolve<IDiceBattleService>();
    container.Resolve<IMobService>();
}

// The order is not the reverse of the resolves: RelayEventService is first in both lists, while
// IMobService moves from last to second.
void ReleaseBattleServices(DIContainer& container) {
    container.Release<RelayEventService>();
    container.Release<IMobService>();
    // Comes from the menu's list, not the battle's.
    container.Release<IChatService>();
    container.Release<IDiceBattleService>();
    container.Release<IGameSceneService>();
}

}  // namespace pipfort
