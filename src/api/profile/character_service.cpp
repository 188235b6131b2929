/*
 * Loads the player's profile and keeps the latest copy in memory. Loading the main scene requests
 * the game variables, and their reply sends off the requests for attributes, user info and logic
 * trees. Each of those three replies replaces its part of the stored state and then raises an
 * event on the bus, so listeners read the new data through the getters. A successful purchase
 * repeats the attribute and user info requests. An account binding collision instead looks up the
 * other account's level and opens a popup. Requests go through Api(), so a connection must exist
 * first.
 */
#include "api/profile/character_service.h"

#include "api/field_reading.h"
#include "api/parlo_api.h"
#include "api/profile/rating_level.h"
#include "api/tables/parlo_tables.h"
#include "app/async_scene_loader.h"
#include "app/bus/event_controller.h"
#include "app/prefs.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"
#include "net/auth/bind_provider.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/session/parlo_communicator.h"
#include "services/notifications/i_notifications_service.h"
#include "services/notifications/rate_app_controller.h"

namespace pipfort {
namespace {

constexpr int kWinsBeforeRatePrompt = 2;

// A loader that does not exist yet counts as not shown, so the waiting routine simply keeps
// polling.
bool IsLoadingScreenShown() {
    const Ref<AsyncSceneLoader> loader = AsyncSceneLoader::Instance();
    return loader && loader->panel->IsActiveSelf();
}

// The prompt waits for the loading screen, where it interrupts nothing.
Routine ShowRateUs() {
    while (!IsLoadingScreenShown()) co_await NextFrame();
    Log::Error("RateUs, Prev RATE_US - {}", Preferences::GetInt(Prefs::RATE_US));
    // Written before the dialog opens: TakeAttributes starts this routine only while the value is
    // 0, so later attributes do not ask again.
    Preferences::SetInt(Prefs::RATE_US, 1);
    Log::Error("RateUs, Post RATE_US - {}", Preferences::GetInt(Prefs::RATE_US));
    RateAppController::ShowRateAppDialog(0);
}

}  // namespace

CharacterService::CharacterService(LazyService<INotificationsService>& lazyNotifyService,
                                   IServerService& serverService, IPopupService& popupService)
    : _lazyNotifyService(lazyNotifyService), _serverService(serverService), _popupService(popupService) {
    EventController::AddListener<EventMessage::OnSceneLoaded>(this, &CharacterService::OnSceneLoaded);
    EventController::AddListener<EventMessage::OnSceneUnloaded>(this, &CharacterService::OnSceneUnloaded);
    EventController::AddListener<EventMessage::OnServerResponse>(this,
                                                                 &CharacterService::ProcessParloMessage);
    EventController::AddListener<EventMessage::OnPurchaseSuccess>(this,
                                                                  &CharacterService::GetAttrsAndUserInfo);
    ParloAuthCommunicator::AccountBindingCollision().Subscribe(this,
                                                               &CharacterService::OnAccountBindingCollision);
}

void CharacterService::Dispose() {
    Log::Error("CharacterService is disposed");
}

// Asks the server service on each call instead of keeping the reference, so callers get the api
// held at that moment. Throws std::logic_error while there is none.
ParloApi& CharacterService::Api() const {
    const auto api = _serverService.Api();
    if (!api) throw std::logic_error("the profile is used before the first connection");
    return *api;
}

void CharacterService::OnSceneLoaded(int scene) {
    if (scene == kMainSceneIndex) OnStartScene();
}

void CharacterService::OnSceneUnloaded(int scene) {
    if (scene == kMainSceneIndex) _isMainSceneLoaded = false;
}

void CharacterService::OnStartScene() {
    _isMainSceneLoaded = true;
    // The other requests wait for this reply, so the variables are already stored when attributes,
    // user info and logic arrive.
    Api().Vars().GetAll(WhileAlive([this](const std::string&, const std::vector<GameVariable>& variables) {
        TakeVariables(variables);
        GetAttrsAndUserInfo();
        GetLogic();
    }));
}

// Kept here as well as in the module, so that they last through a reconnect.
void CharacterService::TakeVariables(const std::vector<GameVariable>& variables) {
    for (const GameVariable& variable : variables) {
        // A null value leaves whatever was stored before, here and in the price list.
        if (variable.val.IsNull()) continue;
        _variables.Store(variable);
        // The price list is kept apart from the other variables and is replaced only when the
        // value really is a list.
        if (variable.key == "blackMarketBuyPrice" && variable.val.Is<List>()) {
            _blackMarketRefreshPrices = ReadLenient<std::vector<int>>(variable.val, variable.key);
        }
    }
}

void CharacterService::GetAllUserAttrs() {
    Api().UserAttr().GetAll(
        WhileAlive([this](const std::string&, const std::shared_ptr<UserAttributes>& attributes) {
            TakeAttributes(attributes);
        }));
}

// The order matters. The attributes are stored first because the steps below read them, and the
// social profile is parsed before ShowCurrentAvatar, which depends on it. SetAttributes is raised
// last, so listeners see the corrected level and damage factor. The pointer must not be null.
void CharacterService::TakeAttributes(const std::shared_ptr<UserAttributes>& attributes) {
    _allAttrs = attributes;
    // Turns a percentage bonus into a factor: 50 gives (50 + 100) / 100 = 1.5, and 0 gives 1. The
    // cast keeps the division from dropping the fraction.
    _criticalDamage = (static_cast<float>(attributes->criticalDamage) + 100) / 100;
    UpdateRatingLevel();
    _lazyNotifyService.GetService()->InitNotifications();
    // Needs at least two wins and no earlier prompt recorded on this device.
    if (attributes->gameWinCount >= kWinsBeforeRatePrompt && Preferences::GetInt(Prefs::RATE_US) == 0) {
        RoutineController::StartRoutine(ShowRateUs(), "ShowRateUs");
    }
    TakeFacebookAttribute();
    ShowCurrentAvatar();
    ResumeSocialLogin();
    EventController::Invoke<EventMessage::SetAttributes>();
}

// A purchase verified at login brings attributes before the tables; the server's own level stands then.
void CharacterService::UpdateRatingLevel() {
    const auto level = RatingLevelOf(_allAttrs->rating, _serverService.Tables()->RatingLevels.Items());
    if (level) _allAttrs->ratingLevel = *level;
}

void CharacterService::GetUserInfo() {
    Api().Action().UserInfo(WhileAlive([this](const std::string& errorCode, const std::string& name,
                                              int regTS, int regSince, int pveKeysTimeLeft,
                                              int pveKeysAdsTimeLeft, const std::vector<TowerItem>& towers) {
        // On an error the previous user info stays and no event is raised.
        if (errorCode != kErrorCodeOk) return;
        _userInfo.name = name;
        _userInfo.regTS = regTS;
        _userInfo.regSince = regSince;
        _userInfo.towers = towers;
        _userInfo.pveKeysTimeLeft = pveKeysTimeLeft;
        // Stores the moment the countdown ends, not the seconds left, so it stays valid as time
        // passes: 90 seconds left gives now + 90000 ms. Widening before the multiplication keeps a
        // large count from overflowing int.
        _userInfo.pveKeysDateTime = Time::Source().UtcMilliseconds() + std::int64_t{pveKeysTimeLeft} * 1000;
        _userInfo.pveKeysAdsTimeLeft = pveKeysAdsTimeLeft;
        EventController::Invoke<EventMessage::OnGetUserInfo>();
    }));
}

void CharacterService::GetAttrsAndUserInfo() {
    GetAllUserAttrs();
    GetUserInfo();
}

void CharacterService::GetLogic() {
    Api().Logic().Get(
        false, WhileAlive([this](const std::string& errorCode, const std::vector<UserLogicTree>& logic) {
            // A failed reply keeps the earlier trees, or leaves the optional unset if none have
            // arrived.
            if (errorCode != kErrorCodeOk) return;
            _logic = logic;
            EventController::Invoke<EventMessage::OnGetLogic>();
        }));
}

// The login belongs to another account. The player chooses between the two once its level is known.
void CharacterService::OnAccountBindingCollision(const std::shared_ptr<BindProvider>& provider,
                                                 const std::string& userName) {
    Log::Info("<color=magenta>[CharacterService]: </color> OnAccountBindingCollision {} - {}",
              provider->ProviderId(), userName);
    const Ref<ParloCommunicator> server = _serverService.Server();
    if (!server || !server->LoggedIn()) return;

    // Captures the provider and the name by value, because the reply comes after this method has
    // returned and the popup still needs both.
    const auto offerChoice = [this, provider, userName](const std::string& errorCode, const std::string& key,
                                                        const std::string&, const std::string&,
                                                        const std::string&, int, int, const Value& level) {
        // Without a readable level there is nothing to compare, so no popup opens.
        if (errorCode != kErrorCodeOk || key != "ratingLevel" || level.IsNull()) return;
        _popupService.ShowPopup<IPopupChooseAccountService>({userName, level.ToString(), provider});
    };
    // Reads the attribute of the other account, found by the provider's user id and provider id,
    // not that of the logged-in player.
    Api().UserAttr().Get("ratingLevel", provider->GetUserId(), provider->ProviderId(), 0, "",
                         WhileAlive(offerChoice));
}

}  // namespace pipfort
