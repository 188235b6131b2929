// A player's profile card: one's own, with the buttons that change it, or another player's, which is filled
// when the server answers.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "menu/main/view_holders.h"
#include "menu/players/player_avatar.h"
#include "menu/players/player_level.h"
#include "popups/popup_controller.h"

namespace pipfort {

class ICharacterService;
class IServerService;
class ParloTables;
struct ProfileStats;

class PopupUserInfo final : public Component {
public:
    // Looks up the scale's marks and ties the three buttons to the methods below.
    explicit PopupUserInfo(Object& owner);

    // Everything but the avatar. It also shows the popup, once the scale has been centred.
    void Show(int userId, const std::string& name, const ProfileStats& stats, const ParloTables& tables);

    void RenameButton();
    void AvatarButton();
    void ResetRatingButton();

    // The public widgets are those that the service fills or switches itself; the private ones are
    // written by the view alone.
    Ref<PlayerAvatar> avatar = Find<PlayerAvatar>("Avatar");
    Ref<Text> resetRatePriceText = Find<Text>("ResetRatePriceText");
    Ref<Button> resetRateButton = Find<Button>("ResetRateButton");
    Ref<Button> changeNameButton = Find<Button>("ChangeNameButton");
    Ref<Button> changeAvatarButton = Find<Button>("ChangeAvatarButton");

private:
    // Labels the marks, stores the level count and sets the bar. It has to precede CenterScale.
    void ShowScale(float rating, const ParloTables& tables);
    // Suspends until the end of the frame, so Show returns before the scale is centred.
    Routine CenterScale();

    Ref<ScrollView> _progressScale = Find<ScrollView>("ProgressScale");
    Ref<ProgressBar> _rating = Find<ProgressBar>("RatingSlider");
    // In scale order, one for each rating level as far as they reach.
    std::vector<Ref<ProfileItem>> _items;
    // Written by ShowScale and read by CenterScale after its wait; 0 means that the table has no
    // levels.
    int _levelCount = 0;
    Ref<PlayerLevel> _level = Find<PlayerLevel>("Level");
    Ref<Text> _ratingText = Find<Text>("CurrentRatingText");
    Ref<Text> _userNameText = Find<Text>("UserNameText");
    Ref<Text> _userIDText = Find<Text>("UserIDText");
    Ref<Text> _winsText = Find<Text>("WinsText");
    Ref<Text> _losesText = Find<Text>("LosesText");
    Ref<Text> _winRatingText = Find<Text>("WinRatingText");
    Ref<Text> _recordRatingText = Find<Text>("RecordRatingText");
    Ref<Text> _bestWaveText = Find<Text>("BestWaveText");
    Ref<Text> _allDicesText = Find<Text>("AllDicesText");
    Ref<Object> _preloader = Find("Preloader");
};

class PopupUserInfoService final : public PopupController<IPopupUserInfoService, PopupUserInfo> {
public:
    using Dependencies = Inject<IServerService, ICharacterService>;

    PopupUserInfoService(IServerService& serverService, ICharacterService& characterService);

    void Show(const Args& args) override;

private:
    // Null when there is nothing of one's own to fill; both own fills begin with it.
    Ref<PopupUserInfo> OwnView() const;
    void FillOwn();
    void FillOwnAvatar();
    // The name comes from the caller, as the reply is read only for the figures and the avatar.
    void RequestOther(int userId, const std::string& name);

    IServerService& _serverService;
    ICharacterService& _characterService;
    // Which kind of card the last accepted Show asked for. It keeps events about the local player
    // from overwriting another player's card.
    bool _isSelf = false;
};

}  // namespace pipfort
