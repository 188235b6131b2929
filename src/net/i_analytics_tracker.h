// Where the server layer's connection and login milestones go, once a tracker is installed.
#pragma once

#include <string>

#include "data/value.h"

namespace pipfort {

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The value is a text, a number, a boolean, a list or a record.
    virtual void SetUserProperty(const std::string& name, const Value& value) = 0;
    virtual void TrackEvent(const std::string& name, const Record& properties) = 0;
};

}  // namespace pipfort
