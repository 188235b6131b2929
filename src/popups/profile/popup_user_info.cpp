/*
 * Fills one profile card from two sources: the local player's attributes, which are already at
 * hand, or a server reply for another player. The service picks the path in Show and brings both
 * to a ProfileStats, which the view writes out. One's own card is filled again on each subscribed
 * event, while another player's is filled once, by its reply. The view sets up the rating scale
 * first, then a routine centres it at the end of the frame and shows the popup.
 */
#include "popups/profile/popup_user_info.h"

#include "api/modules/parlo_api_module_user_attr.h"
#include "api/parlo_api.h"
#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/common_controller.h"
#include "app/routines/routine_controller.h"
#include "app/stored_assets.h"
#include "engine/base/numbers.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/social/social_user_profile.h"
#include "popups/profile/profile_stats.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

// Further levels still count towards the bar's value and the level count, but get no mark.
constexpr int kScaleMarkCount = 10;

// Another player's card gives the rating as far as the scale goes: no higher than its last level.
float OnScale(float rating, const ParloTables& tables) {
    // The last row decides, so the rows must rise by rating. With a last level at 5000 a rating of
    // 6200 becomes 5000, and without rows the rating stays as it is.
    std::optional<float> top;
    for (const auto& level : tables.RatingLevels.Items()) top = static_cast<float>(level->rating);
    return top ? std::min(rating, *top) : rating;
}

ProfileStats OwnStats(const UserAttributes& attributes, const UserInfoModel& userInfo) {
    // The avatar fields keep their defaults, since FillOwnAvatar reads the avatar from the
    // character service instead.
    return {.rating = static_cast<float>(attributes.rating),
            .ratingLevel = attributes.ratingLevel,
            .gameWinCount = attributes.gameWinCount,
            .gameCount = attributes.gameCount,
            .ratingRecord = static_cast<float>(attributes.ratingRecord),
            .towerCount = static_cast<int>(userInfo.towers.size()),
            .pveMaxWave = attributes.pveMaxWave};
}

}  // namespace

PopupUserInfo::PopupUserInfo(Object& owner)
    : Component(owner), _items(FindSeries<ProfileItem>("Mark", kScaleMarkCount)) {
    changeNameButton->SetAction(this, &PopupUserInfo::RenameButton);
    changeAvatarButton->SetAction(this, &PopupUserInfo::AvatarButton);
    resetRateButton->SetAction(this, &PopupUserInfo::ResetRatingButton);
}

void PopupUserInfo::Show(int userId, const std::string& name, const ProfileStats& stats,
                         const ParloTables& tables) {
    // Must run before CenterScale starts, which reads the level count and the bar's progress set
    // here.
    ShowScale(stats.rating, tables);
    _level->Show(stats.ratingLevel);
    _ratingText->SetText(FormatDecimal(stats.rating, 0));
    _userNameText->SetText(name);
    _userIDText->SetText(fmt::format("ID:{}", userId));
    _winsText->SetText(std::to_string(stats.gameWinCount));
    // Widened to 64 bits before the subtraction, so that no pair of int counts can overflow it.
    _losesText->SetText(std::to_string(std::int64_t{stats.gameCount} - stats.gameWinCount));
    _winRatingText->SetText(fmt::format("{}%", stats.WinRate()));
    _recordRatingText->SetText(FormatDecimal(stats.ratingRecord, 0));
    _bestWaveText->SetText(std::to_string(stats.pveMaxWave));
    _allDicesText->SetText(fmt::format("{}/{}", stats.towerCount, tables.TowersTypes.Items().Count()));

    _preloader->SetActive(false);
    _progressScale->SetActive(true);
    RoutineController::StartRoutine(CenterScale());
}

void PopupUserInfo::ShowScale(float rating, const ParloTables& tables) {
    std::vector<int> thresholds;
    for (const auto& level : tables.RatingLevels.Items()) {
        if (thresholds.size() < _items.size()) {
            // The number of thresholds so far is also the index of the next mark, which keeps mark
            // and level in step.
            _items[thresholds.size()]->Init(std::to_string(level->id), std::to_string(level->rating));
        }
        thresholds.push_back(level->rating);
    }
    // Marks without a level are hidden: with 7 levels these are indexes 7 to 9.
    for (std::size_t i = thresholds.size(); i < _items.size(); ++i) _items[i]->SetActive(false);
    _levelCount = static_cast<int>(thresholds.size());
    _rating->Owner().Set("levelCount", _levelCount);
    _rating->SetValue(RatingScaleValue(rating, thresholds));
}

// The player's place stands in the middle of the view, also near the ends of the scale. The first league
// begins at rating 0, so the scale gives the first share of the value no length: a rating of 0 stands where
// that share ends.
Routine PopupUserInfo::CenterScale() {
    // Sizes and places are read only after the frame has ended, when the changes made by Show have
    // had that frame to take effect.
    co_await EndOfFrame();
    ScrollView& scale = *_progressScale;
    // Without levels the share is 0, which avoids a division by zero. With 10 levels it is 0.1,
    // the least progress that is centred.
    const float share = _levelCount > 0 ? 1.0f / static_cast<float>(_levelCount) : 0;
    const float place = scale.AlongContent(_rating->Owner(), std::max(_rating->Progress(), share));
    // Moves the content so that the place falls on half the view's width: with a width of 800 and
    // a place at 1000, x becomes -600. The height is kept.
    scale.HoldContentAt({scale.Owner().Size().x / 2 - place, scale.ContentPosition().y});
    Owner().Get<UIPopup>()->Show();
}

void PopupUserInfo::RenameButton() {
    CommonController::ShowPopup<IPopupInputService>(
        {IPopupInputService::Asks::Name, _userNameText->GetText()});
}

void PopupUserInfo::AvatarButton() {
    CommonController::ShowPopup<IPopupChooseAvatarService>();
}

void PopupUserInfo::ResetRatingButton() {
    CommonController::ShowPopup<IPopupConfirmActionService>({IPopupConfirmActionService::Action::ResetRate});
}

PopupUserInfoService::PopupUserInfoService(IServerService& serverService, ICharacterService& characterService)
    : PopupController("PopupUserInfo"), _serverService(serverService), _characterService(characterService) {
    // The handlers stay subscribed whatever card is open; OwnView turns them into no-ops unless it
    // is one's own.
    _subscriptions.Add<EventMessage::OnGetUserInfo>(this, &PopupUserInfoService::FillOwn);
    _subscriptions.Add<EventMessage::SetAttributes>(this, &PopupUserInfoService::FillOwn);
    _subscriptions.Add<EventMessage::OnAvatarChanged>(this, &PopupUserInfoService::FillOwnAvatar);
}

void PopupUserInfoService::Show(const Args& args) {
    // A request made while a card is open is dropped, and the open card keeps its player.
    if (Popup()) return;
    // Set before any filling, because OwnView depends on it.
    _isSelf = args.isSelf;
    if (!_isSelf) return RequestOther(args.userID, args.name);

    MakePopup();
    // Before the first attributes it waits for them behind its preloader.
    if (!_characterService.AllAttrs()) ShowMadePopup();
    // Does nothing while there are no attributes; the subscribed events fill the card later. With
    // attributes, the popup first appears when CenterScale ends.
    FillOwn();
}

Ref<PopupUserInfo> PopupUserInfoService::OwnView() const {
    // Not null only for one's own open card with attributes loaded, so callers that get a view may
    // dereference AllAttrs.
    return _isSelf && _characterService.AllAttrs() ? LiveView() : nullptr;
}

void PopupUserInfoService::FillOwn() {
    const auto view = OwnView();
    if (!view) return;
    const UserInfoModel& userInfo = _characterService.UserInfo();
    const ProfileStats stats = OwnStats(*_characterService.AllAttrs(), userInfo);

    FillOwnAvatar();
    view->resetRatePriceText->SetText(std::to_string(_characterService.ResetRatePrice()));
    // A reset is offered only to a player with at least one win.
    view->resetRateButton->SetActive(stats.gameWinCount > 0);
    // Both buttons are switched on only on this path; RequestOther does not touch them.
    view->changeNameButton->SetActive(true);
    view->changeAvatarButton->SetActive(true);
    view->Show(ParloAuthCommunicator::UserID(), userInfo.name, stats, *_serverService.Tables());
}

void PopupUserInfoService::FillOwnAvatar() {
    const auto view = OwnView();
    if (!view) return;
    const auto profile = _characterService.FacebookProfile();
    // A stored picture wins. Otherwise the social photo is loaded if the profile is known but the
    // photo is not there yet, and in all other cases the photo is shown as the service holds it.
    if (const int avatarID = _characterService.AllAttrs()->avatarID; avatarID != kSocialPhotoAvatarID) {
        view->avatar->Show(AvatarStorageSO::ForAvatarId(avatarID));
    } else if (profile && !_characterService.FBAvatar()) {
        _characterService.LoadAvatar(profile->ToJSONString(true), view->avatar->AwaitPhoto());
    } else {
        view->avatar->Show(_characterService.FBAvatar());
    }
}

void PopupUserInfoService::RequestOther(int userId, const std::string& name) {
    const Ref<PopupUserInfo> view = MakePopup();
    // Shown before the request goes out, so that the preloader is seen while the answer is
    // awaited.
    ShowMadePopup();

    const auto onReply = [this, view, userId, name](const std::string& errorCode,
                                                    const std::vector<UserAttribute>& data, const auto&...) {
        // By now the popup may be closed, or open for somebody else.
        if (!view || view != LiveView()) return;
        // Comes after the check of the view, since a late error would otherwise close a card
        // opened for somebody else.
        if (errorCode != kErrorCodeOk) return HidePopup();

        ProfileStats stats = ProfileStats::Parse(data);
        // Only the current rating is limited to the scale; the record is shown as received.
        stats.rating = OnScale(stats.rating, *_serverService.Tables());
        view->Show(userId, name, stats, *_serverService.Tables());
        if (stats.avatarID != kSocialPhotoAvatarID) {
            view->avatar->Show(AvatarStorageSO::ForAvatarId(stats.avatarID));
        } else {
            _characterService.LoadAvatar(stats.facebook, view->avatar->AwaitPhoto());
        }
    };
    // Asks for exactly the keys that Parse looks up. The callback uses this controller, so it is
    // wrapped in WhileAlive.
    _serverService.Api()->UserAttr().GetMulti(ProfileStats::Keys(), std::nullopt, std::nullopt, std::nullopt,
                                              userId, std::nullopt, WhileAlive(onReply));
}

}  // namespace pipfort
