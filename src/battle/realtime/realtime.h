// The battle's way to the realtime room.
#pragma once

#include "platform/facility.h"
#include "relay/client.h"

namespace pipfort {

inline relay::Client& Realtime() {
    return platform::Get<relay::Client>();
}

}  // namespace pipfort
