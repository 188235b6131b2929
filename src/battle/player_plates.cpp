/*
 * Fills the two players' plates for a match. With a room, each of its entries is assigned to a
 * side by comparing its id with the signed-in user's, and the lives bars are set along with the
 * name, level and avatar. Without a room, the own plate comes from the profile, the other gets a
 * fixed localized name, and the lives bars are left alone. Avatars are set at once from storage or
 * later through a download callback.
 */
#include "battle/player_plates.h"

#include "api/profile/i_character_service.h"
#include "app/stored_assets.h"
#include "app/text/localization_controller.h"
#include "battle/game_scene_manager.h"
#include "engine/base/log.h"
#include "engine/runtime/random.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "net/auth/parlo_auth_communicator.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {
namespace {

constexpr int kLowestBotNumber = 100;
constexpr int kHighestBotNumber = 4999;

struct Plate {
    Ref<Text> name;
    Ref<Image> levelIcon;
    Ref<Image> avatar;
    Ref<Object> preloader;

    void Show(const std::string& playerName, int level) const {
        name->SetText(playerName);
        levelIcon->SetSprite(LevelIconsStorageSO::ForLevel(level));
    }

    // A download may end after the scene has.
    void ShowAvatar(const Sprite& picture) const {
        if (!avatar) return;
        preloader->SetActive(false);
        avatar->SetActive(true);
        // An empty picture falls back to the first stored avatar, so that list must not be empty.
        avatar->SetSprite(picture ? picture : AvatarStorageSO::Avatars().front());
    }

    void LoadAvatar(ICharacterService& profile, const std::string& socialProfile) const {
        // The callback holds a copy of the plate, because the one in ShowPlayerPlates is a local
        // that may be gone when the download ends.
        profile.LoadAvatar(socialProfile, [*this](const Sprite& picture) { ShowAvatar(picture); });
    }
};

void ShowLives(ProgressBar& bar, int lives) {
    // The maximum only grows: a bar with maximum 3 that gets 5 lives becomes 5 of 5, and 2 lives
    // later show as 2 of 5.
    bar.SetMax(std::max(bar.Max(), static_cast<float>(lives)));
    bar.SetValue(static_cast<float>(lives));
}

int OwnAvatarID(const ICharacterService& profile) {
    // Until the attributes are there, the player counts as one who uses the social photo.
    return profile.AllAttrs() ? profile.AllAttrs()->avatarID : kSocialPhotoAvatarID;
}

void ShowOwnEntry(const Plate& plate, const RoomJoinUser& entry, ICharacterService& profile) {
    plate.Show(entry.name, entry.level);
    // The own avatar follows the profile, not the entry's avatarID: a stored picture first, then
    // the photo already at hand, and a download last.
    if (OwnAvatarID(profile) != kSocialPhotoAvatarID) {
        plate.ShowAvatar(AvatarStorageSO::ForAvatarId(OwnAvatarID(profile)));
    } else if (profile.FBAvatar()) {
        plate.ShowAvatar(profile.FBAvatar());
    } else {
        plate.LoadAvatar(profile, entry.facebook);
    }
}

void ShowOtherEntry(const Plate& plate, const RoomJoinUser& entry, ICharacterService& profile) {
    const bool isBot = Contains(entry.name, "Bot");
    plate.Show(
        isBot ? fmt::format("User{}", Random::Range(kLowestBotNumber, kHighestBotNumber + 1)) : entry.name,
        entry.level);
    if (entry.avatarID == kSocialPhotoAvatarID) return plate.LoadAvatar(profile, entry.facebook);
    Log::Error("bot avatar id = {}", entry.avatarID);
    plate.ShowAvatar(AvatarStorageSO::ForAvatarId(entry.avatarID));
}

}  // namespace

void ShowPlayerPlates(const GameSceneManager& view, const IMatchmakingService& match,
                      ICharacterService& profile) {
    const Plate own{view.userNameText, view.userLevelIcon, view.userAvatar, view.userPreloader};
    const Plate other{view.opponentNameText, view.opponentLevelIcon, view.opponentAvatar,
                      view.opponentPreloader};
    const auto& room = match.RoomData();
    if (!room) {
        own.Show(profile.UserInfo().name, 1);
        own.ShowAvatar(AvatarStorageSO::ForAvatarId(OwnAvatarID(profile)));
        other.Show(LocalizationController::GetString("TUTORIAL"), 1);
        // The empty sprite selects the first stored avatar.
        other.ShowAvatar({});
        return;
    }
    for (const RoomJoinUser& entry : room->users) {
        if (entry.id == ParloAuthCommunicator::UserID()) {
            ShowLives(*view.hpUser, entry.hp);
            if (match.IsReconnect()) ShowLives(*view.hpPvE, entry.hp);
            ShowOwnEntry(own, entry, profile);
        } else {
            ShowLives(*view.hpOpponent, entry.hp);
            ShowOtherEntry(other, entry, profile);
        }
    }
}

}  // namespace pipfort
