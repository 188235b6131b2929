// Asks which account to keep when one of the player's logins belongs to another.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "popups/popup_controller.h"

namespace pipfort {

class BindProvider;

class PopupChooseAccount final : public Component {
public:
    explicit PopupChooseAccount(Object& owner);

    // The other account, and the provider of the login that leads to it.
    void Init(const std::string& userName, const std::string& level, std::shared_ptr<BindProvider> provider);
    void OnLoadClick();
    void OnCancelClick();

private:
    Ref<Text> _bodyText = Find<Text>("BodyText");
    std::shared_ptr<BindProvider> _provider;
};

class PopupChooseAccountService final
    : public PopupController<IPopupChooseAccountService, PopupChooseAccount> {
public:
    PopupChooseAccountService() : PopupController("PopupChooseAccount") {}

private:
    void Fill(PopupChooseAccount& view, const Args& args) override {
        view.Init(args.name, args.level, args.provider);
    }
};

}  // namespace pipfort
