/*
 * Holds the decks as lists of dice IDs, copied from the user attributes, and shows the chosen one
 * on the dice page and the battle page. Choosing a deck sets the toggles on both pages and fills
 * both hands once the decks are known. Switching a die changes the slots of the dice page, reads
 * the deck back from them and passes it on; it needs Rebuild to have run, as it takes the active
 * deck straight from the list.
 */
#include "menu/collection/deck_presenter.h"

#include <array>

#include "api/profile/i_character_service.h"
#include "app/routines/routine_controller.h"
#include "engine/base/log.h"
#include "engine/ui/toggle.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/collection/i_dice_service.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {
namespace {

// The place in this array is the deck ID, so the order matters.
constexpr std::array kDeckAttributes{&UserAttributes::deck0, &UserAttributes::deck1, &UserAttributes::deck2};

}  // namespace

void DeckPresenter::Rebuild() {
    const UserAttributes& attributes = *_characterService.AllAttrs();
    _decks.clear();
    for (const auto deck : kDeckAttributes) _decks.push_back(attributes.*deck);
}

void DeckPresenter::OnToggleValueChange(int deckID) {
    const MainSceneManager& scene = *MainSceneManager::Instance();
    scene.menuDices->toggles.at(deckID)->SetOn(true);
    scene.menuBattle->toggles.at(deckID)->SetOn(true);
    RoutineController::StartRoutine(OnToggleValueChangeRoutine(deckID));
}

Routine DeckPresenter::OnToggleValueChangeRoutine(int deckID) {
    while (_decks.empty()) co_await NextFrame();
    // Looked up after the wait, since the menu may have been left in the meantime.
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    if (!scene) co_return;
    Fill(scene->menuDices->handSelection, _decks.at(deckID));
    Fill(scene->menuBattle->mainHand, _decks.at(deckID));
    _characterService.SetDeckID(deckID);
}

void DeckPresenter::SwitchDice(int diceID, DiceContainer& diceContainer) {
    Log::Error("SwitchDice {}", DiceTypeName(static_cast<DiceType>(diceID)));
    const MainSceneManager& scene = *MainSceneManager::Instance();
    const DiceContainers& hand = scene.menuDices->handSelection;
    scene.menuDices->SwitchDiceOFFButton();

    UserAttributes& attributes = *_characterService.AllAttrs();
    std::vector<int>& deck = _decks.at(attributes.deckID);
    // Read before the slot is refilled; afterwards it would give the new die.
    const int replacedID = diceContainer.DiceID();
    // A die that is already in the deck trades places with the replaced one: in 1, 2, 3, 4, 5,
    // putting 4 on the slot of 2 gives 1, 4, 3, 2, 5. A die from outside, such as 9, just replaces
    // it: 1, 9, 3, 4, 5.
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (deck[i] == diceID && replacedID != diceID)
            _diceService.SetDiceContainer(replacedID, *hand.at(i), 0);
    }
    _diceService.SetDiceContainer(diceID, diceContainer, 0);

    deck.clear();
    for (const Ref<DiceContainer>& slot : hand) {
        if (slot) deck.push_back(slot->DiceID());
    }
    // A currency exchange announces the attributes without fetching them, and must not bring the old deck
    // back.
    attributes.*kDeckAttributes.at(attributes.deckID) = deck;
    _characterService.DeckReplace(attributes.deckID, deck);
    Fill(scene.menuBattle->mainHand, deck);
}

void DeckPresenter::Fill(const DiceContainers& hand, const std::vector<int>& deck) {
    RoutineController::StartRoutine(_diceService.SetDiceContainersRoutine(deck, hand));
}

}  // namespace pipfort
