/*
 * Sends the player to the store page when the update button is pressed.
 */
#include "popups/system/popup_new_version.h"

#include "app/build_settings.h"
#include "app/common_controller.h"
#include "engine/ui/button.h"
#include "platform/facility.h"
#include "platform/url_opener.h"

namespace pipfort {

void PopupNewVersion::OnCreate() {
    Find<Button>("UpdateButton").SetAction(this, &PopupNewVersion::OpenUpdatePage);
}

void PopupNewVersion::OnDestroy() {
    // Destroying the view, by whatever route, also asks for the popup to be hidden.
    CommonController::HidePopup<IPopupNewVersionService>();
}

void PopupNewVersion::OpenUpdatePage() {
    platform::Get<platform::UrlOpener>().Open(kBuildSettings.storePage);
}

}  // namespace pipfort
