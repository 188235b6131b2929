// Offers a quick game or a private one, in the mode whose button was pressed.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "popups/popup_controller.h"

namespace pipfort {

class PopupChooseBattle final : public Component {
public:
    using Component::Component;

    void Init(bool isPvp);

private:
    Ref<Text> _titleText = Find<Text>("TitleText");
    Ref<Text> _bodyText = Find<Text>("BodyText");
    Ref<Button> _fastGameButton = Find<Button>("FastGameButton");
    Ref<Button> _customGameButton = Find<Button>("CustomGameButton");
};

class PopupChooseBattleService final : public PopupController<IPopupChooseBattleService, PopupChooseBattle> {
public:
    PopupChooseBattleService() : PopupController("PopupChooseBattle") {}

private:
    void Fill(PopupChooseBattle& view, const Args& args) override { view.Init(args.isPvp); }
};

}  // namespace pipfort
