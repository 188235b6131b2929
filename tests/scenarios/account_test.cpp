// The player's own profile and settings, by taps in the real game.
#include <gmock/gmock.h>

#include "tests/support/journal.h"
#include "tests/support/lockstep.h"
#include "tests/support/seeded_game.h"

namespace pipfort {
namespace {

constexpr std::array kSwitches{"MusicSwitch", "SoundSwitch", "NotificationSwitch", "InvitationSwitch"};

// The journal outlives a relaunch, so this is a running total for the profile, not a count since
// the last start.
std::size_t JournalCount(const GameProcess& game, const char* what) {
    return JournalDetails(game.Profile(), what).size();
}

// The second at the end gives the game time to act on its return before a test reads the journal.
void VisitBackground(GameProcess& game) {
    game.Do("pause");
    game.Do("resume");
    game.Step(1);
}

std::string MenuAvatar(GameProcess& game) {
    return game.Describe("BattlePage/Avatar")["sprite"];
}

TEST(OwnProfile, ANewNameAndAvatarShowAtOnceAndStay) {
    SeededGame game([](server::Player& player) {
        player.rating = 560;
        player.gameCount = 3;
        player.gameWinCount = 1;
    });
    game.Tap("UserInfoButton");
    game.Tap("ChangeNameButton");
    game.Tap("PopupInput/InputField");
    game.Do("type Зоя");
    game.Tap("PopupInput/ConfirmButton");
    // The name is given some steps to arrive, whereas the avatar below is checked right after the
    // tap, in the popup and in the menu behind it.
    EXPECT_TRUE(game.StepUntil([&] { return game.Text("PopupUserInfo/UserNameText") == "Зоя"; }));

    game.Tap("ChangeAvatarButton");
    game.Tap("Choice5");
    EXPECT_EQ(game.Describe("PopupUserInfo/Picture")["sprite"], "avatars/5");
    EXPECT_EQ(MenuAvatar(game), "avatars/5");
    // Time for the choice to be saved before the relaunch, after which the menu can only show what
    // was kept.
    game.Step(1);

    game.Relaunch();
    EXPECT_EQ(game.Text("BattlePage/UserNameText"), "Зоя");
    EXPECT_EQ(MenuAvatar(game), "avatars/5");
}

TEST(OwnProfile, ASocialLoginPutsThePhotoEverywhere) {
    SeededGame game([](server::Player& player) { player.avatarID = 3; }, {.language = "ru"});
    game.Tap("UserInfoButton");
    game.Tap("ChangeAvatarButton");
    game.Tap("SocialLoginButton");
    game.Await("SocialPhoto");
    // Reading the sprite before the preloader has gone could catch the picture that stands in for
    // the photo.
    game.AwaitGone("SocialPhotoPreloader");
    game.Step(1);

    const std::string photo = game.Describe("PopupChooseAvatar/Avatar0")["sprite"];
    // The player starts with a numbered avatar, so a sprite outside avatars/ shows that the photo
    // has replaced it. The other places are then compared with this same sprite.
    EXPECT_THAT(photo, testing::Not(testing::StartsWith("avatars/")));
    EXPECT_EQ(game.Describe("Choice0")["on"], true);
    EXPECT_EQ(game.Describe("PopupUserInfo/Picture")["sprite"], photo);
    EXPECT_EQ(MenuAvatar(game), photo);
}

// Two accounts, and one social identity that the first has logged in with.
class AccountConflict : public testing::Test {
protected:
    // The order matters: the first game claims the identity for its account, and the two seconds
    // let that settle before the second game logs in as the same Kim. Only then is there a
    // conflict, and the popup that both tests start from.
    void SetUp() override {
        for (GameProcess* game : {&first, &second}) {
            game->Tap("OptionButton");
            game->Tap("SocialLoginButton");
            game->AwaitGone("SocialLoginButton");
            world.Step(2);
        }
        second.Await("PopupChooseAccount");
    }

    // Leaves the profile popup open, so call it once per launch; the tests restart the game before
    // asking again.
    std::string AccountOnSecondDevice() {
        second.Tap("UserInfoButton");
        second.Await("UserIDText");
        return second.Text("UserIDText");
    }

    // Must stay above the two games, which join it in their initialisers. They join in order of
    // declaration, and that makes them ID:1 and ID:2 in the tests.
    Lockstep world;
    LockstepGame& first = world.Join(
        [](server::Player& player) {
            // Looks like markup and a format placeholder at once. The conflict popup has to show
            // it letter for letter, neither styled nor filled in.
            player.name = "<b>{1}";
            player.rating = 300;
        },
        {.moreArguments = {"--social", "Kim"}});
    LockstepGame& second = world.Join({}, {.moreArguments = {"--social", "Kim"}});
};

TEST_F(AccountConflict, LoadingTheOtherAccountLasts) {
    EXPECT_THAT(second.Text("BodyText"), testing::HasSubstr("<b>{1}, league 3"));
    first.Quit();
    second.Tap("LoadButton");
    second.AwaitGone("PopupChooseAccount");
    second.Await("MainScene");
    EXPECT_EQ(AccountOnSecondDevice(), "ID:1");

    // A restart tells an account that was stored on the device from one that was merely loaded for
    // the session.
    second.Restart();
    second.Await("MainScene");
    EXPECT_EQ(AccountOnSecondDevice(), "ID:1");
}

TEST_F(AccountConflict, KeepingThisAccountIsNotAskedAgain) {
    second.Tap("KeepButton");
    second.AwaitGone("PopupChooseAccount");
    second.Step(2);

    second.Restart();
    second.Await("MainScene");
    // The popup would need a moment to appear, so checking at once could pass before the question
    // was asked again.
    second.Step(3);
    EXPECT_FALSE(second.IsVisible("PopupChooseAccount"));
    EXPECT_EQ(AccountOnSecondDevice(), "ID:2");
}

TEST(Settings, EverySwitchAndTheLanguageAreKeptAfterARestart) {
    SeededGame game({}, {.language = ""});
    game.Tap("OptionButton");
    // Each switch is seen on before it is tapped off. After the relaunch, off therefore cannot be
    // mistaken for the starting state.
    for (const char* name : kSwitches) {
        game.Await(name);
        EXPECT_EQ(game.Describe(name)["on"], true) << name;
        game.Tap(name);
    }
    game.Tap("LanguagesButton");
    game.Tap("Language1");

    game.Relaunch();
    game.Tap("OptionButton");
    game.Await("PopupOptions");
    for (const char* name : kSwitches) EXPECT_EQ(game.Describe(name)["on"], false) << name;
    EXPECT_THAT(game.Text("BattlePage/RatingLevelText"), testing::StartsWith("Лига"));

    game.Tap("PopupOptions/FeedbackButton");
    // at(0) throws when nothing was opened, so a dead button fails the test here. The subject has
    // to arrive percent-encoded, with the user's number at its end.
    EXPECT_THAT(JournalDetails(game.Profile(), "open").at(0)["url"].get<std::string>(),
                testing::EndsWith("?subject=Feedback%20for%20Pipfort.%20User%201"));
}

TEST(Settings, TheBackgroundSchedulesRemindersUntilTheyAreSwitchedOff) {
    SeededGame game;
    game.Step(1);
    VisitBackground(game);
    // Seven daily rewards, eighteen calls to come back, the market, two offers and the rating.
    EXPECT_EQ(JournalCount(game, "scheduled"), 29);
    // 7 + 18 + 1 + 2 + 1 = 29, and coming back cancels as many as were scheduled.
    EXPECT_EQ(JournalCount(game, "cancelled"), 29);

    game.Tap("OptionButton");
    game.Tap("NotificationSwitch");
    VisitBackground(game);
    // The total covers both visits, so an unchanged 29 means that the second one scheduled
    // nothing; otherwise it would have grown.
    EXPECT_EQ(JournalCount(game, "scheduled"), 29);
}

TEST(RatePrompt, ComesOnceAfterTheSecondWinAndWheneverItIsAskedFor) {
    SeededGame game([](server::Player& player) { player.gameWinCount = 1; });
    EXPECT_EQ(JournalCount(game, "requested"), 0);

    // Changes the account on the server while the game runs, and the relaunch makes the game load
    // it.
    game.Account([](server::Player& player) { player.gameCount = player.gameWinCount = 2; });
    game.Relaunch();
    game.Await("ReviewSheet");
    game.Relaunch();
    game.Step(1);
    // The earlier request is still in the journal, so 1 means that this last start did not ask
    // again, even with a second to do so.
    EXPECT_EQ(JournalCount(game, "requested"), 1);

    game.Tap("OptionButton");
    game.Tap("RateUsButton");
    game.Await("ReviewSheet");
}

}  // namespace

}  // namespace pipfort
