// Opens links with the desktop's browser or mail program, never by way of a shell.
#pragma once

#include "platform/desktop/journal.h"
#include "platform/url_opener.h"

namespace pipfort::platform {

class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(const Journal& journal) : _journal(journal) {}

    void Open(const std::string& url) override;

private:
    const Journal& _journal;
};

}  // namespace pipfort::platform
