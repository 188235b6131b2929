// The settings: four switches, the social login, feedback, rating the game and the way to the languages.
#pragma once

#include "engine/ui/button.h"
#include "popups/popup_controller.h"

namespace pipfort {

class PopupOptions final : public Component {
public:
    using Component::Component;

    void Init(bool music, bool sound, bool notifications, bool privateInvitations);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void BindSwitch(const char* name, const std::string& preference, bool isOn);
    void HideSocialLogin();

    Ref<Button> _fbLogin = Find<Button>("SocialLoginButton");
    Ref<Object> _fbReward = Find("SocialReward");
    Subscriptions _subscriptions;
};

class PopupOptionsService final : public PopupController<IPopupOptionsService, PopupOptions> {
public:
    PopupOptionsService() : PopupController("PopupOptions") {}

private:
    void Fill(PopupOptions& view, const Args& args) override;
};

}  // namespace pipfort
