/*
 * Hands out the PIPFORT_VERSION macro as a C string.
 */
#include "engine/base/version.h"

namespace pipfort {

const char* Version() {
    return PIPFORT_VERSION;
}

}  // namespace pipfort
