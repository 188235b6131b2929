// The days of the daily bonus: those taken, the one that is due and those to come. The cells do the taking.
#pragma once

#include <optional>
#include <vector>

#include "api/records/logic_records.h"
#include "engine/ui/scroll_view.h"
#include "menu/main/view_holders.h"
#include "popups/popup_controller.h"

namespace pipfort {

class ICharacterService;
class IServerService;

struct DailyBonusProgress {
    // Nothing without the bonus's tree, or when its node names no day.
    static std::optional<DailyBonusProgress> Of(const std::vector<UserLogicTree>& trees);

    int day = 0;  // From 0.
    // That day cannot be taken yet.
    bool isWaiting = false;

    bool operator==(const DailyBonusProgress&) const = default;
};

class PopupDailyBonus final : public Component {
public:
    static constexpr int kDays = 7;

    using Component::Component;

    std::vector<Ref<BonusItem>> bonusItems = FindSeries<BonusItem>("Day", kDays);
    Ref<ScrollView> scrollRect = Find<ScrollView>("Days");
};

class PopupDailyBonusService final : public PopupController<IPopupDailyBonusService, PopupDailyBonus> {
public:
    using Dependencies = Inject<ICharacterService, IServerService>;
    PopupDailyBonusService(ICharacterService& characterService, IServerService& serverService);

    void Show(const Args& args) override;
    // Fills the live popup, and shows it once it is laid out.
    void Setup() override;

private:
    void ShowReward(BonusItem& cell, int day) const;
    Routine CenteringRoutine(Ref<PopupDailyBonus> view);

    ICharacterService& _characterService;
    IServerService& _serverService;
    int _day = 0;
};

}  // namespace pipfort
