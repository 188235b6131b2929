/*
 * Rechecks an object's visibility when a matching change word arrives; the subscription lasts
 * until OnDestroy, so deactivating the object keeps it.
 */
#include "app/ui/visibility.h"

#include "engine/base/text.h"

namespace pipfort {

void VisibleStateObject::OnStart() {
    _subscriptions.Add<EventMessage::OnValueChange>(this, &VisibleStateObject::OnValueChange);
}

void VisibleStateObject::OnValueChange(const std::string& type) {
    if (Contains(type, _type)) SetActive(_screen->Bounds().Contains(Owner().Bounds()));
}

}  // namespace pipfort
