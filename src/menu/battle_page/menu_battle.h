// The menu's middle page, where matches start. It also carries the player's header, the rating road and the
// hand, which the presenter fills.
#pragma once

#include <vector>

#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "menu/collection/dice_container.h"

namespace pipfort {

class Button;
class ScrollView;
class Toggle;

class MenuBattle final : public Component {
public:
    explicit MenuBattle(Object& owner);

    // `gameID` is that of an accepted invitation, or 0 for a quick game.
    void StartPvPMatch(int gameID);
    void StartPvEMatch(int gameID);

    // Arms or disarms the tutorial's step on the PvP button.
    void SetButtons();
    void InitPvEButton(int pveKeys, int pveMaxKeys, int pveKeysRefreshPeriod, int pveKeysRefreshPrice,
                       int pveKeysMaxAdCount);
    void PvEChestProgress(int cur, int max);

    DiceContainers mainHand;
    std::vector<Ref<Toggle>> toggles;

    Ref<ScrollView> rewardsRatingProgress;
    Ref<Object> rewardsRatingProgressRect;
    const Template ItemsContainer;
    Ref<ProgressBar> ratingSlider;
    Ref<ProgressBar> recordSlider;
    Ref<ProgressBar> scoreSlider;
    Ref<Text> sliderRatingText;
    Ref<Text> sliderRecordText;
    Ref<Object> vipLocker;

    Ref<Text> userNameText;
    Ref<Text> ratingText;
    Ref<Text> levelText;
    Ref<Image> ratingLevelIcon;
    Ref<Image> avatar;
    Ref<Object> avatarPreloader;
    Ref<Object> dailyBonusNotifyIcon;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OptionButton();
    void UserInfoButton();
    void DailyBonusButton();
    void PvEAdButton();
    void StartPvPButton();
    void StartPvEButton();
    void StartTutorialPvPButton();
    void Restore();

    void StartSearch(bool isPvP, int gameID);
    void StartMatch();
    void EndLobbyWait();
    // Bounds the training match's way to the realtime lobby, under the loading screen.
    void WatchTrainingLobby();
    void OnRelayJoinedLobby();
    void OnRelayJoinedLobbyFailed();
    void OnRelayDisconnect();
    void OnStopMatchSearching();
    Routine TrainingLobbyWatchdogRoutine();

    void InitPvPAdButton();
    void ActivatePvPBoost();
    void RefreshPvPAdButton();
    void RefreshPvEAdButton();
    void OnRewardAdAvailabilityChange();
    Routine PvEKeysTimerRoutine(int time);

    Ref<Text> _pveKeysText;
    Ref<Text> _timerText;
    Ref<Text> _buyKeysPriceText;
    Ref<Text> _pveChestProgressText;
    Ref<Button> _pvpButton;
    Ref<Button> _pveButton;
    Ref<Button> _pveChestButton;
    Ref<Button> _pvpAdButton;
    Ref<Button> _pveAdButton;
    Ref<Object> _btnPVELocker;
    Ref<Object> _pveChestAvailable;
    Ref<Object> _pvpBoostEffect;
    Ref<ProgressBar> _pveChestSlider;

    bool _isPvP = false;
    // A start request is waiting for the realtime lobby.
    bool _isMatchSearching = false;
    int _gameID = 0;
    int _pveKeysMaxAdCount = 0;
    RoutineTaskPtr _pveKeysTimerRoutine;
    RoutineTaskPtr _trainingLobbyWatchdog;
    Subscriptions _subscriptions;
    Subscriptions _tutorialSubscriptions;
};

}  // namespace pipfort
