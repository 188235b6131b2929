// What all popup controllers have in common: at most one live popup, made from a template, filled and shown.
//
//     class PopupChangeLevelService final : public PopupController<IPopupChangeLevelService,
//     PopupChangeLevel> { public:
//         PopupChangeLevelService() : PopupController("PopupChangeLevel") {}
//
//     private:
//         void Fill(PopupChangeLevel& view, const PopupArgs& args) override {
//             view.Init(args.At<int>(0), args.At<int>(1));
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
    Ref<UIPopup> Popup() const override { return _popup; }

    void ShowPopup(const PopupArgs& args) override {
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

    void HidePopup() override {
        const Ref<UIPopup> popup = std::exchange(_popup, {});
        if (popup && popup->Owner().IsActive()) popup->Hide();
    }

    void Dispose() override { _subscriptions.Clear(); }

protected:
    explicit PopupController(const char* templateName) : _templateName(templateName) {}

    virtual void Fill(View& /*view*/, const PopupArgs& /*args*/) {}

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
