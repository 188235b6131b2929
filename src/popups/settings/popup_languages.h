// Switches the game's language.
#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "popups/popup_controller.h"

namespace pipfort {

// The constructor fills both lists together from the children of "Languages", and the service's
// Fill then gives them their texts and taps.
class PopupLanguages final : public Component {
public:
    explicit PopupLanguages(Object& owner);

    // In the order of the languages.
    std::vector<Ref<Toggle>> togglesList;
    // Same length and order as togglesList, so one index serves both.
    std::vector<Ref<Text>> namesList;
};

class PopupLanguagesService final : public PopupController<IPopupLanguagesService, PopupLanguages> {
public:
    PopupLanguagesService() : PopupController("PopupLanguages") {}

private:
    void Fill(PopupLanguages& view, const Args& args) override;
};

}  // namespace pipfort
