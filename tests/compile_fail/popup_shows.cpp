// Shows of popups that must compile or be refused, by the arguments that each popup's interface declares.
// Exactly one of the cases is compiled at a time, by its name; `RIGHT` holds the forms that must compile.
#include "popups/i_popup_service.h"

namespace pipfort {

void Cases(IPopupService& popups) {
#if defined(RIGHT)
    popups.ShowPopup<IPopupResultsService>({true});
    popups.ShowPopup<IPopupChestService>({IPopupChestService::Source::Shop, 3, 1});
    popups.ShowPopup<IPopupOptionsService>();
#elif defined(ARGUMENT_OF_ANOTHER_TYPE)
    popups.ShowPopup<IPopupUpgradeDiceService>({"12"});
#elif defined(ARGUMENT_TOO_MANY)
    popups.ShowPopup<IPopupResultsService>({true, 1});
#elif defined(ARGUMENTS_LEFT_OUT)
    popups.ShowPopup<IPopupChangeLevelService>();
#elif defined(ARGUMENT_TO_A_POPUP_THAT_TAKES_NONE)
    popups.ShowPopup<IPopupOptionsService>({1});
#endif
}

}  // namespace pipfort
