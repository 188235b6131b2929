/*
 * Checks a link's scheme, journals it and then hands it to the desktop.
 */
#include "platform/desktop/system_url_opener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "data/expando_object.h"
#include "engine/base/log.h"

namespace pipfort::platform {

void SystemUrlOpener::Open(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::TolerantMode);
    // QUrl puts the scheme in lower case, so "HTTP:" passes too, while a link without a scheme is
    // refused.
    if (!link.isValid() || !QStringList{"http", "https", "mailto"}.contains(link.scheme())) {
        return Log::Error("[UrlOpener] not a web or mail link: {}", url);
    }
    // Written before the screen check, so a run without a screen still records the link.
    _journal.Write("links", "open", MakeRecord({{"url", link.toEncoded().toStdString()}}));
    // Without a screen there is no desktop to hand the link to.
    if (QGuiApplication::platformName() == "offscreen") return;
    if (!QDesktopServices::openUrl(link)) Log::Error("[UrlOpener] no program opens {}", url);
}

}  // namespace pipfort::platform
