// Shows who invites the player to a private match, and takes the answer.
#pragma once

#include "battle/dice/dice_attributes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/collection/dice_container.h"
#include "popups/popup_controller.h"

namespace pipfort {

class IDiceService;
class IMatchmakingService;
class IServerService;

// The view has no logic of its own: PopupInviteService::Fill writes its texts, medal and hand and
// sets both button actions.
class PopupInvite final : public Component {
public:
    using Component::Component;

    Ref<Text> titleText = Find<Text>("TitleText");
    Ref<Text> nameText = Find<Text>("NameText");
    Ref<Text> levelText = Find<Text>("RatingLevelText");
    Ref<Text> ratingText = Find<Text>("RatingText");
    Ref<Image> levelMedal = Find<Image>("LevelMedal");
    // Has kDeckSize slots, which receive the inviter's dice along with the levels sent in the
    // invitation.
    DiceContainers hand = FindSeries<DiceContainer>("HandSlot", kDeckSize);
    Ref<Button> confirmButton = Find<Button>("ConfirmButton");
    Ref<Button> cancelButton = Find<Button>("CancelButton");
};

// Keeps no invitation as a field; the button actions carry what they need, so an answer concerns
// the invitation that was shown.
class PopupInviteService final : public PopupController<IPopupInviteService, PopupInvite> {
public:
    using Dependencies = Inject<IMatchmakingService, IServerService, IDiceService>;

    PopupInviteService(IMatchmakingService& matchmakingService, IServerService& serverService,
                       IDiceService& diceService);

private:
    void Fill(PopupInvite& view, const Args& args) override;
    // Gives the highest level whose rating threshold has been reached. Zero or less gives 1
    // without reading the tables.
    int LevelOf(int rating) const;

    IMatchmakingService& _matchmakingService;
    IServerService& _serverService;
    IDiceService& _diceService;
};

}  // namespace pipfort
