/*
 * Lets the dice service fill the card first, then reads the container's quality and level text, so
 * the order of these steps matters.
 */
#include "popups/dice/popup_upgrade_dice_service.h"

#include "app/text/localization_controller.h"
#include "menu/collection/i_dice_service.h"

namespace pipfort {

void PopupUpgradeDiceService::Fill(PopupUpgradeDice& view, const Args& args) {
    const int diceID = args.diceID;
    const CardItem& card = *view.cardItem;
    _diceService.SetDiceContainer(diceID, *card.diceContainer, 0);
    card.Owner().Set("rarity", static_cast<int>(card.diceContainer->Quality()));

    Text& level = *card.diceContainer->levelText;
    // Puts the word before the text already there, so each run needs a freshly written level text.
    level.SetText(LocalizationController::GetString("FULL_LEVEL") + " " + level.GetText());
    const std::string name = LocalizationController::GetString(fmt::format("DICE_INFO_NAME_{}", diceID));
    card.diceNameText->SetText(ReplaceAll(name, "\n", " "));
}

}  // namespace pipfort
