/*
 * Plays the opening of a chest as a chain of clips. Init stores the chest, puts the first prize on
 * the card and starts "Drop"; the clip table leads on to "Burst", and from there OnClipFinished
 * picks the next clip by the "Legendary" and "Last" flags. Events inside the clips travel through
 * the popup to EventListener, which moves the bar, uncovers the new mark or prepares the summary.
 * SetupReward drains the reward list one die at a time and records what was shown for Last to lay
 * out.
 */
#include "popups/rewards/popup_open_chest.h"

#include <algorithm>

#include "app/main_controller.h"
#include "battle/dice/dice_attributes.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/popup.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {
namespace {

constexpr int kSummaryCards = 9;
constexpr float kHurriedSpeed = 6;

// The template turns a card over at a third of "Prize", and at the half of "Legendary".
std::vector<Clip> RevealClips() {
    // An empty last field means that the table names no follower, so OnClipFinished has to choose
    // after "Burst", "Prize" and "Legendary". "ShowPrizeEnd" sits at the full length of its clip,
    // 2.4 or 5.4.
    return {
        {"Waiting", 0, {}, false, {}},
        {"Drop", 0.6f, {}, false, "Shake"},
        {"Shake", 1, {}, false, "Burst"},
        {"Burst", 0.45f, {}, false, {}},
        {"Prize", 2.4f, {{1.1f, "ChangeProgress"}, {2.4f, "ShowPrizeEnd"}}, false, {}},
        {"Legendary",
         5.4f,
         {{3.2f, "ChangeProgress"}, {3.2f, "LegendaryRevealed"}, {5.4f, "ShowPrizeEnd"}},
         false,
         {}},
        {"Summary", 1, {}, false, {}},
    };
}

bool IsLegendary(const DiceContainer& container) {
    return container.Quality() == DiceQualityType::legendary;
}

}  // namespace

PopupOpenChest::PopupOpenChest(Object& owner)
    : Component(owner),
      _cardItem(Find<PrizeCard>("PrizeCard")),
      _allCardItems(FindSeries<CardItem>("SummaryCard", kSummaryCards)),
      _anim(owner.Add<Animator>(RevealClips())) {
    Popup& popup = *owner.Get<Popup>();
    popup.eventListener.Subscribe(this, &PopupOpenChest::EventListener);
    // Clip events are sent to the popup and heard back through its eventListener, not taken
    // straight from the animator.
    _anim->fired.Subscribe(&popup, &Popup::SendEvent);
    _anim->finished.Subscribe(this, &PopupOpenChest::OnClipFinished);
    Find<Button>("Backdrop").SetAction(this, &PopupOpenChest::Hurry);
    // The counters take up the chest's money only now, so that they do not give it away.
    Find<Button>("TakeButton").SetAction(MainController::GetAllUserAttrs);
}

void PopupOpenChest::Init(ChestReward chestReward, TowerParams towerParams, UserInfoModel userInfo,
                          int chestImageID) {
    _chestReward = std::move(chestReward);
    _towerParams = std::move(towerParams);
    _userInfo = std::move(userInfo);
    // Any later user info would empty this list.
    _newDiceTypes = MainController::NewDiceTypes();

    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    Find<Image>("ClosedChest").SetSprite(ChestPicture(scene->closedChests, chestImageID));
    Find<Image>("OpenedChest").SetSprite(ChestPicture(scene->openedChests, chestImageID));
    // The first prize must be set before the clips run, because the flags it sets are read when
    // "Burst" finishes.
    SetupReward();
    _anim->Play("Drop");
}

// --- The timeline

void PopupOpenChest::EventListener(const std::string& eventName) {
    // A tap hurries on to the next thing worth seeing, and no further.
    _anim->SetSpeed(1);
    // No clip in the table carries "ChangePrize"; OnClipFinished sends it between two prizes.
    if (eventName == "ChangePrize") SetupReward();
    if (eventName == "ChangeProgress") _cardItem->ChangeProgress();
    if (eventName == "LegendaryRevealed") ShowNewMark(_cardItem->Container(), true);
    // SetupReward has already taken the prize on show out of the list, so an empty list here means
    // that this was the last one.
    if (eventName == "ShowPrizeEnd" && _chestReward.rewards.empty()) Last();
}

void PopupOpenChest::OnClipFinished(const std::string& clip) {
    const bool wasPrize = clip == "Prize" || clip == "Legendary";
    if (!wasPrize && clip != "Burst") return;
    // The next prize is loaded before the flags are read below. Loading may itself set "Last",
    // when none of the remaining dice can be shown.
    if (wasPrize && !_anim->GetBool("Last")) EventListener("ChangePrize");
    _anim->Play(_anim->GetBool("Last") ? "Summary" : _anim->GetBool("Legendary") ? "Legendary" : "Prize");
}

void PopupOpenChest::Hurry() {
    _anim->SetSpeed(kHurriedSpeed);
}

// --- The prizes

void PopupOpenChest::SetupReward() {
    while (!_chestReward.rewards.empty()) {
        const Prize prize = TakeNextPrize();
        // A die that the card cannot show is dropped for good and does not reach the summary
        // either.
        if (!_cardItem->Show(prize.diceID, prize.amount, _userInfo, _towerParams)) continue;
        _revealed.push_back(prize);
        _anim->SetBool("Legendary", IsLegendary(_cardItem->Container()));
        ShowNewMark(_cardItem->Container(), false);
        return;
    }
    Last();
}

// The die at the end of the list, with the cards of all its entries.
PopupOpenChest::Prize PopupOpenChest::TakeNextPrize() {
    // The list must not be empty. With entries 5 x2, 7 x1 and 5 x3, the result is die 5 with 5
    // cards, and only the entry for 7 stays.
    Prize prize{_chestReward.rewards.back().id, 0};
    for (const BaseReward& reward : _chestReward.rewards) {
        if (reward.id == prize.diceID) prize.amount += reward.amount;
    }
    std::erase_if(_chestReward.rewards, [&](const BaseReward& reward) { return reward.id == prize.diceID; });
    return prize;
}

// A legendary die keeps its secret until its own reveal.
void PopupOpenChest::ShowNewMark(const DiceContainer& container, bool isRevealed) const {
    const bool isNew = std::ranges::count(_newDiceTypes, container.Type()) > 0;
    container.newIcon->SetActive(isNew && (isRevealed || !IsLegendary(container)));
}

void PopupOpenChest::Last() {
    _anim->SetBool("Last", true);
    for (const auto& [name, amount] : {std::pair<std::string, int>("SoftMoney", _chestReward.softMoney),
                                       std::pair<std::string, int>("HardMoney", _chestReward.hardMoney)}) {
        Find(name).SetActive(amount > 0);
        Find<Text>(name + "Text").SetText(std::to_string(amount));
    }
    // Dice beyond the ninth are left out of the summary.
    for (std::size_t i = 0; i < std::min(_revealed.size(), _allCardItems.size()); ++i) {
        _allCardItems[i]->SetActive(true);
        FillCardItem(*_allCardItems[i], _revealed[i].diceID, _revealed[i].amount, false);
        ShowNewMark(*_allCardItems[i]->diceContainer, false);
    }
}

}  // namespace pipfort
