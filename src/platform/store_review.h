// The store's prompt for a rating.
#pragma once

#include <string>

namespace pipfort::platform {

class StoreReview {
public:
    virtual ~StoreReview() = default;

    // Where a player who is unhappy writes to: a mail address, with its subject and body as a query.
    virtual void SetSupportAddress(const std::string& address) = 0;
    virtual void RequestRating() = 0;
};

}  // namespace pipfort::platform
