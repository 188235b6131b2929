// The player's profile service. It fetches everything anew whenever the main menu loads. The operations are
// in character_operations.cpp, the server's notifications in character_notifications.cpp, and the social
// login and the avatar in character_social.cpp.
#pragma once

#include "api/modules/game_variables.h"
#include "api/profile/i_character_service.h"
#include "app/container/service_provider.h"
#include "data/value.h"
#include "popups/i_popup_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

// Named here only in references and template arguments, so declarations are enough and includers
// are spared the full headers.
class BindProvider;
class INotificationsService;
class ParloApi;
struct ChestReward;
struct ServerNotifyItemModel;
struct ServerNotifyResultModel;

// Most getters return stored state without contacting the server, so what they give is as old as
// the last reply. Requests return at once, and their results show up in the fields below when the
// reply is handled.
class CharacterService final : public ICharacterService {
public:
    using Dependencies = Inject<LazyService<INotificationsService>, IServerService, IPopupService>;
    // Keeps references to all three arguments, so they must outlive the service. It also
    // subscribes to the bus and to binding collisions, so handlers can run from then on.
    CharacterService(LazyService<INotificationsService>& lazyNotifyService, IServerService& serverService,
                     IPopupService& popupService);
    void Dispose() override;

    // 0 until the first attributes arrive, then a factor such as 1.5.
    float CriticalDamage() const override { return _criticalDamage; }
    float CriticalChance() const override { return _variables.criticalChance; }
    int ResetRatePrice() const override { return _variables.resetRatePrice; }
    int DiceCost() const override { return _variables.diceCost; }
    int SpellPoints() const override { return _variables.spellPoints; }
    int PvEKeysMax() const override { return _variables.pveKeysMax; }
    int PvEKeysMaxVIP() const override { return _variables.pveKeysMaxVip; }
    int PvEKeysRefreshPeriod() const override { return _variables.pveKeysRefreshPeriod; }
    int PvEKeysRefreshPrice() const override { return _variables.pveKeysRefreshPrice; }
    int PvEKeysMaxAdCount() const override { return _variables.pveKeysMaxAdCount; }
    int PvEKeysMaxAdPeriod() const override { return _variables.pveKeysMaxAdPeriod; }
    int PvEChestCards() const override { return _variables.pveChestCards; }
    int BlackMarketMaxAdCount() const override { return _variables.blackMarketMaxAd; }
    // Refers to the member itself, so its contents change when a new price list arrives. Copy it
    // to keep a fixed set.
    const std::vector<int>& BlackMarketRefreshPrices() const override { return _blackMarketRefreshPrices; }

    // Each fetch puts a new object in place. A caller that holds on to the pointer keeps the old
    // attributes alive but does not see later ones, so ask again after SetAttributes.
    std::shared_ptr<UserAttributes> AllAttrs() const override { return _allAttrs; }
    const UserInfoModel& UserInfo() const override { return _userInfo; }
    const std::optional<std::vector<UserLogicTree>>& Logic() const override { return _logic; }
    std::shared_ptr<SocialUserProfile> FacebookProfile() const override { return _facebookProfile; }
    Sprite FBAvatar() const override { return _fbAvatar; }

    void GetAllUserAttrs() override;
    void GetUserInfo() override;

    void UserLevelReward(int index, bool isVIP) override;
    void ChestBuy(int index) override;
    void PvEChestOpen() override;
    void OpenAdChest() override;
    void SetDeckID(int deckID) override;
    void DeckReplace(int deckID, const std::vector<int>& deck) override;
    void DiceUpgrade(int diceID) override;
    void CurrencyExchange(int hardMoney) override;
    void SetUserName(const std::string& name) override;
    void UserResetRate() override;
    void LogicIncVar(const std::string& incName, int treeID) override;
    void BuyPvEKeys() override;
    void GetPvEAdKeys() override;

    void FacebookInit() override;
    void LoadAvatar(const std::string& profileJSON, AvatarCallback callback) override;
    void LoadUrlAvatar(const std::string& url, AvatarCallback callback) override;
    void SetAvatarID(int avatarID) override;
    void SetAvatar(const Sprite& avatar) override;

    // The social profile as full JSON text; empty for none. Setting an unreadable text throws DataError.
    std::string FacebookProfileData() const;
    void SetFacebookProfileData(const std::string& json);

private:
    // Only a login that the player has just asked for may replace the avatar with the social photo.
    enum class SocialLogin { Requested, Resumed };

    ParloApi& Api() const;

    void OnSceneLoaded(int scene);
    void OnSceneUnloaded(int scene);
    void OnStartScene();
    void TakeVariables(const std::vector<GameVariable>& variables);
    // The single entry point for fetched attributes. It also refreshes the level, the avatar and
    // the social login.
    void TakeAttributes(const std::shared_ptr<UserAttributes>& attributes);
    void UpdateRatingLevel();
    void GetLogic();
    void GetAttrsAndUserInfo();
    void OnAccountBindingCollision(const std::shared_ptr<BindProvider>& provider,
                                   const std::string& userName);

    void ReceiveChest(const ChestReward& chest);
    void OnPvEKeysReply(const std::string& errorCode);
    void TakeUserName(const std::string& name);

    void ProcessParloMessage(const Record& data, bool original);
    void TakeDailyBonus(const ServerNotifyItemModel& entry);
    void OpenGrantedChest(const ServerNotifyResultModel& result);

    // An empty attribute leaves the current profile alone, while an unreadable one clears it.
    void TakeFacebookAttribute();
    // Runs with each arrival of attributes, so it must cope with a login that is already complete.
    void ResumeSocialLogin();
    void OnFBInit();
    void StartSocialLogin();
    // The kind decides whether the avatar choice is overwritten.
    void OnFacebookInitialized(SocialLogin kind);
    void StoreSocialProfile();
    void GetLoginFBReward();
    void ShowCurrentAvatar();
    // Counts from 1. Numbers outside the stored pictures are ignored and the current picture
    // stays.
    void ShowAvatarPicture(int number);
    void UpdatePlayerAvatar();

    LazyService<INotificationsService>& _lazyNotifyService;
    IServerService& _serverService;
    IPopupService& _popupService;

    // True from the handling of the main scene's load until its unload.
    bool _isMainSceneLoaded = false;
    float _criticalDamage = 0;
    GameVariables _variables;
    // Empty until the server has sent a list.
    std::vector<int> _blackMarketRefreshPrices;
    // Null until the first reply, so code that can run earlier has to check it.
    std::shared_ptr<UserAttributes> _allAttrs;
    UserInfoModel _userInfo;
    // Unset means not fetched yet, which differs from a fetched but empty list.
    std::optional<std::vector<UserLogicTree>> _logic;
    // Filled from the attributes or through SetFacebookProfileData; a finished login does not set
    // it directly.
    std::shared_ptr<SocialUserProfile> _facebookProfile;
    // The social photo, kept once loaded. While it is set, UpdatePlayerAvatar does not load again.
    Sprite _fbAvatar;
    // Attributes that arrive in the middle of a login start it again, which must not change its kind.
    SocialLogin _awaitedLogin = SocialLogin::Resumed;
};

}  // namespace pipfort
