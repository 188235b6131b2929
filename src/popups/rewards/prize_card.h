// The large card on which cards of one die arrive, with the way to that die's next level. It goes on the root
// of popups/parts/PrizeCard.qml.
#pragma once

#include "api/records/user_info_model.h"
#include "menu/main/view_holders.h"
#include "net/tables/table_rows.h"

namespace pipfort {

struct ParloTableTowersParamsItem;
using TowerParams = TableRows<ParloTableTowersParamsItem>;

// Gives any card its die, its count and its name.
void FillCardItem(const CardItem& cardItem, int diceID, int amount, bool nameOnOneLine);

class PrizeCard final : public Component {
public:
    using Component::Component;

    // `userInfo` already counts the `amount` that arrives; the bar starts from where it stood before. False,
    // with a log line, when the player owns no such die.
    bool Show(int diceID, int amount, const UserInfoModel& userInfo, const TowerParams& towerParams);
    void ChangeProgress();

    DiceContainer& Container() const { return *_cardItem->diceContainer; }

private:
    Ref<CardItem> _cardItem = Owner().GetOrAdd<CardItem>();
    int _curCards = 0;
};

}  // namespace pipfort
