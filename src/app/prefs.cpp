/*
 * Turns a key into its stored name, choosing the naming scheme once, so developer mode must be set
 * before the first read.
 */
#include "app/prefs.h"

#include <optional>

#include "app/composition_root.h"

namespace pipfort {
namespace {

std::optional<bool> useDeveloperNames;

}  // namespace

Prefs::Key::operator std::string() const {
    if (!useDeveloperNames) {
        // Must come before the lines below, which convert a key themselves. With the choice still
        // open, that conversion would enter this branch again without end.
        SetPrefs();
        if (Preferences::GetInt(NOTIFY_TOGGLE, -1) == -1) Preferences::SetInt(NOTIFY_TOGGLE, 1);
    }
    return std::string(PREFIX) + (hasDeveloperForm && useDeveloperNames.value_or(false) ? "Dev" : "") + name;
}

void Prefs::SetPrefs() {
    useDeveloperNames = CompositionRoot::developerMode;
}

}  // namespace pipfort
