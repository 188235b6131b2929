// A rating prompt whose stars go no further than the journal.
#pragma once

#include "engine/base/ref.h"
#include "platform/desktop/journal.h"
#include "platform/store_review.h"
#include "platform/url_opener.h"

namespace pipfort {
class Popup;
}

namespace pipfort::platform {

class SandboxStoreReview final : public StoreReview {
public:
    // Both are kept as references and must outlive this object.
    SandboxStoreReview(const Journal& journal, UrlOpener& urlOpener)
        : _journal(journal), _urlOpener(urlOpener) {}

    // Read only when the feedback button is pressed, so an address set while the sheet is showing
    // still counts.
    void SetSupportAddress(const std::string& address) override { _supportAddress = address; }
    void RequestRating() override;

private:
    const Journal& _journal;
    UrlOpener& _urlOpener;
    std::string _supportAddress;
    // Keeps a repeated request from stacking a second sheet.
    Ref<Popup> _sheet;
};

}  // namespace pipfort::platform
