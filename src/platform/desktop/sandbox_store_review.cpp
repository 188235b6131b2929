/*
 * Journals every request, but shows the sheet only if `_sheet` does not already refer to one; its
 * buttons journal a rating or open a mail link.
 */
#include "platform/desktop/sandbox_store_review.h"

#include "platform/desktop/system_sheet.h"

namespace pipfort::platform {

void SandboxStoreReview::RequestRating() {
    _journal.Write("review", "requested");
    if (_sheet) return;
    _sheet = ShowSystemSheet("ReviewSheet");
    OnSheetButton(*_sheet, "RateButton", [this] { _journal.Write("review", "rated"); });
    OnSheetButton(*_sheet, "FeedbackButton", [this] { _urlOpener.Open("mailto:" + _supportAddress); });
}

}  // namespace pipfort::platform
