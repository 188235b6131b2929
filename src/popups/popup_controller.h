// What all popup controllers have in common: at most one live popup, made from a template, filled with the
// Args of its interface and shown.
//
//     class PopupChangeLevelService final : public PopupController<IPopupChangeLevelService,
//     PopupChangeLevel> { public:
//         PopupChangeLevelService() : PopupController("PopupChangeLevel") {}
//
//     private:
//         void Fill(PopupChangeLevel& view, const Args& args) override {
//             view.Init(args.oldLevel, args.newLevel);
//         }
//     };
#pragma once

#include "app/bus/subscriptions.h"
#include "engine/ui/popup.h"
#include "popups/popup_interfaces.h"

namespace pipfort {

// A popup without a view component leaves `View` out.
template <std::derived_from<IPopup> Interface, std::derived_from<Component> View = UIPopup>
class PopupController : public Interface {
public:
    using Args = typename Interface::Args;

    Ref<UIPopup> Popup() const override { return _popup; }

    void ShowPopup(const PopupArgs& args) final { Show(args.Of<Interface>()); }

    void HidePopup() override {
        const Ref<UIPopup> popup = std::exchange(_popup, {});
        if (popup && popup->Owner().IsActive()) popup->Hide();
    }

    void Dispose() override { _subscriptions.Clear(); }

protected:
    explicit PopupController(const char* templateName) : _templateName(templateName) {}

    // Makes, fills and shows the popup in one go, unless a controller takes the steps itself.
    virtual void Show(const Args& args) {
        if (_popup) return;
        View& view = MakePopup();
        try {
            Fill(view, args);
        } catch (...) {
            // Left as it is, the unseen popup would swallow every later request.
            Destroy(_popup);
            throw;
        }
        ShowMadePopup();
    }
    virtual void Fill(View& /*view*/, const Args& /*args*/) {}

    // The steps of a show, for the controllers that do not take them in one go.
    View& MakePopup() {
        _popup = PopupManager::Create(_templateName, [this](Object& root) { _view = root.GetOrAdd<View>(); });
        return *_view;
    }
    void ShowMadePopup() const {
        if (_popup) _popup->Show();
    }
    // Tests false unless a popup is live.
    Ref<View> LiveView() const { return _popup ? _view : nullptr; }

    Subscriptions _subscriptions;

private:
    const char* _templateName;
    Ref<UIPopup> _popup;
    Ref<View> _view;
};

}  // namespace pipfort
