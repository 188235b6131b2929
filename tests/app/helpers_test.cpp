/*
 * Checks small helpers used across the app: transliteration, text compression, localized texts,
 * preference keys, clip events and play-time reports. Several of them keep state in preferences or
 * static members, so a test that changes a static flag puts it back. Time passes only when a test
 * steps the engine or moves the clock.
 */
#include <gmock/gmock.h>

#include "app/animation_event_actions.h"
#include "app/composition_root.h"
#include "app/merivon_timer.h"
#include "app/prefs.h"
#include "app/text/localization_controller.h"
#include "app/text/string_compress.h"
#include "app/text/translit.h"
#include "engine/motion/animator.h"
#include "platform/attribution_events.h"
#include "platform/facility.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

using testing::ElementsAre;

struct AppHelpers : testing::Test, SteppedEngine {};

// A letter that becomes several is written in capitals if a capital follows or the word ends
// there, otherwise only its first letter is: "Ж" gives "ZH", "Щ1" gives "Shch1". The soft sign is
// dropped, the hard sign becomes an apostrophe, and an emoji passes unchanged.
TEST_F(AppHelpers, TransliteratesUnlessTheLocaleIsRussian) {
    const std::pair<const char*, const char*> names[] = {
        {"Жора", "Zhora"},      {"ЖОРА", "ZHORA"},      {"Ж", "ZH"},         {"Щ1", "Shch1"},
        {"Подъезд", "Pod'ezd"}, {"МАЛЬЧИК", "MALCHIK"}, {"Ёж 😀z", "Ezh 😀z"}, {"", ""}};
    for (const auto& [name, latin] : names) EXPECT_EQ(Translit::Transliterate(name), latin);
    Preferences::SetString(Prefs::LOCALE, "ru");
    EXPECT_EQ(Translit::Transliterate("Жора"), "Жора");
}

TEST_F(AppHelpers, UnzipRefusesBrokenAndBloatedStreams) {
    Bytes packed = StringCompress::Zip("Жора");
    EXPECT_EQ(StringCompress::Unzip(packed), "Жора");
    // One missing byte must raise an error, not return the part that could be unpacked.
    packed.pop_back();
    EXPECT_ANY_THROW(StringCompress::Unzip(packed));
    // The packed form of 5 MiB of one letter is small, so the refusal has to depend on the
    // unpacked size.
    EXPECT_ANY_THROW(StringCompress::Unzip(StringCompress::Zip(std::string(5 << 20, 'x'))));
}

TEST_F(AppHelpers, TextsFollowTheLanguageAndAMissingOneIsNull) {
    LocalizationController::SetLanguage("Русский", "ru", false, false);
    EXPECT_EQ(LocalizationController::GetString("LOADING_STATUS_10"), "Открываем ворота!");
    // A missing key gives the word "null" as text, not an empty string.
    EXPECT_EQ(LocalizationController::GetString("NO_SUCH_KEY"), "null");
}

// A key name is fixed when first used, so switching the mode has no effect until SetPrefs builds
// the names anew. LOCALE is the same in both modes.
TEST_F(AppHelpers, KeyNamesAreSettledAtTheirFirstUse) {
    EXPECT_EQ(std::string(Prefs::TUTORIAL), "com.tarvik.parlo.Tutorial");
    CompositionRoot::developerMode = true;
    EXPECT_EQ(std::string(Prefs::TUTORIAL), "com.tarvik.parlo.Tutorial");
    Prefs::SetPrefs();
    EXPECT_EQ(std::string(Prefs::TUTORIAL), "com.tarvik.parlo.DevTutorial");
    EXPECT_EQ(std::string(Prefs::LOCALE), "com.tarvik.parlo.Locale");
    // The flag and the names outlive this test, so both are restored for the next one.
    CompositionRoot::developerMode = false;
    Prefs::SetPrefs();
}

TEST_F(AppHelpers, AClipDisablesItsObjectAfterTellingTheListeners) {
    Object& object = Object::Create("effect");
    object.Add<Animator>(std::vector<Clip>{{"play", 0.5f, {{0.5f, "DisableObject"}}}});
    bool sawItActive = false;
    // Reads the state during the call: true proves that the listeners are told before the object
    // is switched off.
    object.Add<AnimationEventActions>().OnDisableObject.Subscribe([&] { sawItActive = object.IsActive(); });
    Seconds(1);
    EXPECT_TRUE(sawItActive);
    EXPECT_FALSE(object.IsActive());
}

// Flattens an event into one line, its properties in the order they are walked, which the expected
// texts depend on.
struct RecordedEvents : platform::AttributionEvents {
    void SendEvent(const std::string& name, const Properties& properties) override {
        lines.push_back(name);
        for (const auto& [key, value] : properties) lines.back() += fmt::format(" {}={}", key, value);
    }
    std::vector<std::string> lines;
};

struct PlayTime : AppHelpers {
    platform::Installed<platform::AttributionEvents, RecordedEvents> events;
};

// The hour spent paused is not counted: the two stretches of 30.5 seconds leave only the start
// line, and the first minute is reported with the next second. The second timer adds no start line
// of its own.
TEST_F(PlayTime, CountsForegroundMinutesAndOneStartPerRun) {
    Object::Create("timer").Add<MerivonTimer>();
    Object::Create("timer of a reloaded scene").Add<MerivonTimer>();
    Seconds(30.5);
    engine.SetPaused(true);
    clock.Advance(3600);
    engine.SetPaused(false);
    Seconds(30.5);
    EXPECT_THAT(events->lines, ElementsAre("Timer time=0 session_n=1"));
    Seconds(1);
    EXPECT_EQ(events->lines.back(), "Timer time=1 session_n=1");
}

// The summary is the only event at this start, and the session count it reports as 2 is back at 0
// afterwards.
TEST_F(PlayTime, SummarizesWholeDaysAtAStart) {
    Preferences::SetInt("MerivonTimer.TimerTotal", 5000);
    Preferences::SetInt("MerivonTimer.24Time", 3000);
    Object::Create("timer").Add<MerivonTimer>();
    EXPECT_THAT(events->lines, ElementsAre("Timer 24h_count=2 24h_time=120 24h_sessions=2"));
    EXPECT_EQ(Preferences::GetInt("MerivonTimer.24Sessions"), 0);
}

}  // namespace
}  // namespace pipfort
