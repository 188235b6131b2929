// The shop's timed offers.
#pragma once

#include <optional>

#include "app/container/disposable.h"

namespace pipfort {

class IBlackMarketService : public IDisposable {
public:
    // When the offers change next, on the scale of Time::LocalSeconds; nothing until the server has told.
    virtual std::optional<double> RefreshTime() const = 0;
};

}  // namespace pipfort
