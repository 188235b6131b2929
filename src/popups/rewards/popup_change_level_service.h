// Tells that the rating level has gone up or down, with the old medal and the new one.
#pragma once

#include "popups/popup_controller.h"

namespace pipfort {

class PopupChangeLevel final : public Component {
public:
    using Component::Component;

    void Init(int oldLevel, int newLevel);
};

class PopupChangeLevelService final : public PopupController<IPopupChangeLevelService, PopupChangeLevel> {
public:
    PopupChangeLevelService() : PopupController("PopupChangeLevel") {}

private:
    void Fill(PopupChangeLevel& view, const Args& args) override { view.Init(args.oldLevel, args.newLevel); }
};

}  // namespace pipfort
