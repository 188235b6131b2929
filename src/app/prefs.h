// The names under which the game's own settings and flags are kept in the preference store.
//
//     Preferences::GetInt(Prefs::TUTORIAL)
#pragma once

#include <string>

#include "engine/runtime/preferences.h"

namespace pipfort {

class Prefs {
public:
    // Reads as its stored name. Whether the names are the developer ones is settled at the first such read.
    struct Key {
        const char* name;
        bool hasDeveloperForm;

        operator std::string() const;
    };

    static constexpr const char* PREFIX = "com.tarvik.parlo.";

    static constexpr Key LOCALE{"Locale", false};
    static constexpr Key RATE_US{"RateUs", true};
    static constexpr Key FB_REWARD{"FBReward", true};
    static constexpr Key FB_INIT{"FBInit", true};
    static constexpr Key FB_INIT_SUCCESS{"FBInitSuccess", true};
    static constexpr Key ROUND_TIMER{"RoundTimer", true};
    // 0 before the tutorial match, 1 until the first real one is started, then 2.
    static constexpr Key TUTORIAL{"Tutorial", true};
    static constexpr Key SET_NAME{"SetName", true};
    static constexpr Key RECONNECT{"ReconnectToRoom", true};
    static constexpr Key OPTIONS_SOUND{"OptionSound", true};
    static constexpr Key OPTIONS_MUSIC{"OptionMusic", true};
    static constexpr Key NOTIFY_TOGGLE{"OptionNotify", true};
    static constexpr Key OPTIONS_CUSTOM_GAME{"CustomGame", true};
    static constexpr Key BLACK_MARKET_TS{"BlackMarketTs", true};

    // Chooses the plain or the developer names by the developer-mode flag.
    static void SetPrefs();
};

}  // namespace pipfort
