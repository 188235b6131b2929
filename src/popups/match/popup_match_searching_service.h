// The search popup's controller. It closes the popup a moment late, so that its last state can be read.
#pragma once

#include "popups/match/popup_match_searching.h"
#include "popups/popup_controller.h"

namespace pipfort {

class PopupMatchSearchingService final
    : public PopupController<IPopupMatchSearchingService, PopupMatchSearching> {
public:
    PopupMatchSearchingService();

    Ref<pipfort::PopupMatchSearching> PopupMatchSearching() const override { return LiveView(); }
    void Show(const Args& args) override;
    void HidePopup() override;

private:
    void Fill(pipfort::PopupMatchSearching& view, const Args& args) override;
    Routine CancelRoutine();

    RoutineTaskPtr _closing;
};

}  // namespace pipfort
