/*
 * Overlays changes on a property map; a null is stored, not erased.
 */
#include "relay/value.h"

namespace pipfort::relay {

void Merge(Properties& properties, const Properties& changes) {
    for (const auto& [key, value] : changes) properties.insert_or_assign(key, value);
}

}  // namespace pipfort::relay
