/*
 * Finds the widgets of a die's view by item name and answers questions about the die it holds,
 * which is set from outside. Apart from the slot, widgets that the template lacks stay null, so
 * their users have to check. While enabled, the view also counts openings of the dice page to take
 * its new mark away.
 */
#include "menu/collection/dice_container.h"

#include "api/tables/dice_rows.h"
#include "app/bus/event_controller.h"
#include "battle/dice/dice.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace pipfort {
namespace {

template <class T>
Ref<T> FindOptional(const Object& root, std::string_view name) {
    // An item that exists but lacks the component gets one; a missing item gives null.
    Object* found = root.TryFind(name);
    return found ? &found->GetOrAdd<T>() : nullptr;
}

void CollectGlows(const Object& parent, std::vector<Ref<Image>>& glows) {
    for (const Ref<Object>& child : parent.Children()) {
        if (child->Name() == "RarityGlow") glows.emplace_back(child->GetOrAdd<Image>());
        // Goes on below a match too, so nested glows are found.
        CollectGlows(*child, glows);
    }
}

}  // namespace

DiceContainer::DiceContainer(Object& owner)
    : Component(owner),
      slot(Find("Slot")),
      levelText(FindOptional<Text>(owner, "LevelText")),
      rarityText(FindOptional<Text>(owner, "RarityText")),
      newIcon(owner.TryFind("NewIcon")),
      progressor(FindOptional<ProgressBar>(owner, "Progressor")),
      curCardsQuantityText(FindOptional<Text>(owner, "CurCardsText")),
      maxCardsQuantityText(FindOptional<Text>(owner, "MaxCardsText")) {
    CollectGlows(owner, rarityGlows);
    // Needs both the mark and the bar. The action holds its own reference to the mark, and hides
    // it again when called with false.
    if (const Ref<Object> mark = owner.TryFind("UpgradeReady"); mark && progressor) {
        progressor->targetActions.push_back({.action = [mark](bool reached) { mark->SetActive(reached); }});
    }
}

DiceType DiceContainer::Type() const {
    return dice ? dice->Type() : DiceType::none;
}

DiceQualityType DiceContainer::Quality() const {
    return dice ? dice->Attributes().diceQualityType : DiceQualityType::none;
}

int DiceContainer::Level() const {
    // Needs a die, unlike Type and Quality, which answer `none` without one.
    return dice->Attributes().towersParams->level;
}

bool DiceContainer::CanUpgrade() const {
    // A progress of 0.8 is not enough, 1 is; a view without a bar is never upgradable.
    return progressor && progressor->Progress() >= 1;
}

void DiceContainer::OnEnable() {
    // Openings while the view is disabled are not counted.
    EventController::AddListener<EventMessage::OnMenuDiceOpened>(this, &DiceContainer::OnMenuDiceOpened);
}

void DiceContainer::OnDisable() {
    EventController::RemoveListener<EventMessage::OnMenuDiceOpened>(this, &DiceContainer::OnMenuDiceOpened);
}

void DiceContainer::OnMenuDiceOpened() {
    // Checked before counting: from 0, the first opening leaves the icon and makes it 1, the
    // second hides it.
    if (DiceMenuOpenCount > 0 && newIcon) newIcon->SetActive(false);
    ++DiceMenuOpenCount;
}

}  // namespace pipfort
