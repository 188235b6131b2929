// The translations against the keys that the code and the templates ask for. A missing one shows as "null".
#include <filesystem>
#include <set>

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/runtime/localization.h"

namespace pipfort {
namespace {

using nlohmann::json;
using Words = std::set<std::string>;

// The extensions are compared with their dot, as in ".qml".
std::vector<std::string> FilesBelow(const std::string& folder, const Words& extensions) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (extensions.contains(entry.path().extension())) files.push_back(entry.path());
    }
    // Without this, a folder with no fitting files would let the tests pass with nothing checked.
    // It is an EXPECT because an ASSERT cannot stand in a function that returns a value.
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

// The first group of every match.
Words Matches(const std::string& text, const char* pattern) {
    // A set, so repeats and order are lost. For placeholders that is wanted: "{1} of {0}" matches
    // "{0}: {1}".
    Words found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromStdString(text))) {
        found.insert(match.captured(1).toStdString());
    }
    return found;
}

json ReadJson(const std::string& path) {
    // A file that cannot be read or parsed throws here, which fails the test that asked for it.
    return json::parse(ReadFile(path).value());
}

json Rows(const std::string& table) {
    return ReadJson(AssetPath("tables/" + table + ".json"))["list"];
}

// The user is the file that names the key and appears only in the failure message.
void ExpectTranslated(const std::string& key, const std::string& user = {}) {
    EXPECT_TRUE(Localization::Texts().contains(key)) << key << " " << user;
}

TEST(Translations, EachIsDefinedOnceInEveryLanguageWithTheSamePlaceholders) {
    constexpr const char* kPlaceholder = R"((\{\d+\}))";
    // Kept across all files, so a key defined in two of them is caught as well.
    Words keys;
    for (const std::string& file : FilesBelow(AssetPath("texts"), {".json"})) {
        const json texts = ReadJson(file);
        for (const auto& [key, translations] : texts.items()) {
            SCOPED_TRACE(key + " in " + file);
            EXPECT_TRUE(keys.insert(key).second) << "defined twice";
            for (const Language& language : Localization::Languages()) {
                // A language that is absent gives an empty text, so it fails just like one that
                // was left blank.
                const std::string text = translations.value(language.code, "");
                EXPECT_NE(text, "") << language.name;
                // English is the measure. Another language may put its placeholders in a different
                // order but may neither drop nor add one.
                EXPECT_EQ(Matches(text, kPlaceholder), Matches(translations.value("en", ""), kPlaceholder));
            }
        }
    }
}

TEST(Translations, EveryKeyThatATemplateNamesExists) {
    for (const std::string& file : FilesBelow(AssetPath("qml"), {".qml"})) {
        const std::string source = ReadFile(file).value();
        // Takes everything after the term or the call up to a semicolon or the line's end. The
        // inner search then picks out the quoted keys, so both branches of a choice such as open ?
        // "SHOP_OPEN" : "SHOP_CLOSED" are checked.
        for (const std::string& use : Matches(source, R"((?:[tT]erm:|Ui\.tr\()([^;\n]*))")) {
            // The raw string needs its own delimiter because the pattern itself contains a closing
            // bracket followed by a quote. A key starts with a capital, does not end in an
            // underscore and has at least two characters.
            for (const std::string& key : Matches(use, R"key("([A-Z][A-Z0-9_]*[A-Z0-9])")key"))
                ExpectTranslated(key, file);
        }
    }
}

TEST(Translations, EveryKeyThatTheCodeNamesExists) {
    // The arguments are read up to the next bracket of either kind, across line breaks too, so a
    // call spread over several lines is still covered. Keys built at run time do not show up whole
    // here and are listed in the last test.
    constexpr const char* kTranslatingCall = R"(\b(?:GetString|Format|SetTerm|Translate)\(([^()]*))";
    for (const std::string& file : FilesBelow(PIPFORT_SOURCE_FOLDER, {".cpp", ".h"})) {
        const std::string source = ReadFile(file).value();
        for (const std::string& call : Matches(source, kTranslatingCall)) {
            for (const std::string& key : Matches(call, R"key("([A-Z][A-Z0-9_]*[A-Z0-9])")key"))
                ExpectTranslated(key, file);
        }
    }
}

// The templates, the menu and the popups also keep keys in lists and pass them as arguments.
TEST(Translations, WhateverLooksLikeAKeyInTheUserInterfaceExists) {
    // Names that have the form of a key but are not looked up as texts. A new constant of that
    // form in these folders has to be added here, or the test asks for its translation.
    const Words notKeys = {"STAT_TYPE", "TUTORIAL_START", "TUTORIAL_START_BT_PRESSED", "VIP_PVE"};
    const std::string sources = PIPFORT_SOURCE_FOLDER;
    for (const std::string& folder : {AssetPath("qml"), sources + "/menu", sources + "/popups"}) {
        for (const std::string& file : FilesBelow(folder, {".qml", ".cpp", ".h"})) {
            // Wants at least one underscore, so a plain word in capitals such as "VIP" is passed
            // over.
            for (const std::string& key :
                 Matches(ReadFile(file).value(), R"key("([A-Z]+(?:_[A-Z0-9]+)+)")key")) {
                if (!notKeys.contains(key)) ExpectTranslated(key, file);
            }
        }
    }
}

// A die's own texts are checked with its art.
TEST(Translations, TheNumberedAndComposedKeysExist) {
    // Number and prefix are joined at run time, so the searches above cannot find these keys. Both
    // ends count: {"CHEST_CARDS_", 1, 4} asks for CHEST_CARDS_1 to CHEST_CARDS_4. A family that
    // grows needs its range changed here.
    const std::tuple<const char*, int, int> families[] = {
        {"BOSS_NAME_", 0, 5},
        {"CHEST_CARDS_", 1, 4},
        {"DICE_INFO_RARITY_", 1, 4},
        {"LOADING_STATUS_", 1, 10},
        {"PUSH_NOTIFY_CAPTION_RETURN_", 1, 1},
        {"PUSH_NOTIFY_RETURN_", 1, 8},
        {"SANDBOX_PRODUCT_gems_", 1, 6},
        {"SHOP_COINS_", 1, 3},
        {"SHOP_GEMS_", 1, 6},
    };
    for (const auto& [prefix, first, last] : families) {
        for (int number = first; number <= last; ++number) ExpectTranslated(prefix + std::to_string(number));
    }
    // Each notification needs two texts, a body and a caption.
    for (const std::string subject :
         {"BLACK_MARKET_REFRESH", "COOP_REFRESH", "DAILY_REWARD", "RATE", "VIP"}) {
        ExpectTranslated("PUSH_NOTIFY_" + subject);
        ExpectTranslated("PUSH_NOTIFY_CAPTION_" + subject);
    }
    for (const std::string pass : {"vip", "vip_pve"}) ExpectTranslated("SANDBOX_PRODUCT_" + pass);
    // Read from the table itself, so a new chest is checked without any change here.
    for (const json& chest : Rows("Chests")) ExpectTranslated(chest["nameID"]);
}

}  // namespace
}  // namespace pipfort
