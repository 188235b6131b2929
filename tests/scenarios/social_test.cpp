// The chat, the leaderboards and other players' profiles, with real games on one server.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/scenarios/player_steps.h"
#include "tests/support/lockstep.h"
#include "tests/support/scripted_web_server.h"

namespace pipfort {
namespace {

void ClosePopup(GameProcess& game, const std::string& popup) {
    // The popup's name prefixes the path, so the button of another open popup is not hit. Waiting
    // until it is gone keeps later taps from landing on it.
    game.Tap(popup + "/CloseButton");
    game.AwaitGone(popup);
}

void Say(GameProcess& game, const std::string& line) {
    game.Tap("ChatInput");
    game.Do("type " + line);
    game.Tap("SendButton");
    // Gives the line time to reach the server and come back to the games that show the chat.
    game.Step(0.5);
}

// Of the visible objects with this name below `root`, from the top down.
std::vector<std::string> TextsOf(GameProcess& game, const std::string& root, const std::string& name) {
    const auto tree = game.Do("tree " + root);
    std::vector<std::string> texts;
    for (const auto& object : tree["objects"]) {
        // The name must match exactly. When nothing matches, the result is an empty vector, which
        // callers that index from the end have to rule out.
        if (object["name"] == name) texts.push_back(object["text"]);
    }
    return texts;
}

// The list's row that shows this text.
std::string RowWith(GameProcess& game, const std::string& list, const char* widget, const std::string& text) {
    constexpr int kMostRows = 10;
    // The index is a position among the list's row objects, not a place on the board: the row of
    // place 21 is also found within these ten. The path returned therefore stays good only while
    // the list does not scroll.
    for (int i = 0; i < kMostRows; ++i) {
        const std::string row = fmt::format("{}/Row[{}]", list, i);
        // Try is used because an index may have no row; the search then moves on to the next one.
        if (game.Try("text " + row + "/" + widget)["text"] == text) return row;
    }
    throw std::runtime_error("no row shows " + text);
}

void FinishMatch(GameProcess& winner, GameProcess& quitter) {
    // Giving up ends the match for both sides, so each of them gets an OK button to wait for.
    GiveUp(quitter);
    winner.Await("OkButton");
    quitter.Await("OkButton");
}

// Ann moderates. Bob's name is made to do harm, and his avatar does not exist.
class Social : public testing::Test {
protected:
    static server::ServerOptions WithModerator() {
        server::ServerOptions options;
        // Account 1 belongs to Ann because she is the first to join; see the order of the members
        // below.
        options.moderators = {1};
        return options;
    }

    // The picture in Bob's name points at this web server. If any text field treated the name as
    // markup and fetched it, the request would be recorded here and fail the test that showed it.
    void TearDown() override { EXPECT_THAT(web.requestedPaths, testing::IsEmpty()); }

    void InviteFromChat(const char* button) {
        OpenPage(bob, "ChatTab");
        Say(bob, "Play?");
        OpenPage(ann, "ChatTab");
        // Picks the newest line, which is Bob's: with two lines in the list the index is 1. Bob
        // has to speak before this point, since an empty list would make the subtraction wrap
        // around.
        ann.Tap(fmt::format("Lines/Line[{}]", TextsOf(ann, "Lines", "MessageText").size() - 1));
        ann.Tap(button);
        bob.Tap("PopupInvite/ConfirmButton");
        AwaitBattle(ann);
        AwaitBattle(bob);
    }

    Lockstep world{WithModerator()};
    ScriptedWebServer web;
    // The name holds a picture tag, a backslash, a quote, a sprite tag and, after formatting, the
    // placeholder {0}. Members are initialised in the order of their declaration, so this must
    // stay below the web server whose address it uses and above Bob, who takes the name.
    const std::string hostileName = fmt::format(R"(<img src="{}">\"{{0}}<sprite name=Gem>)", web.Url("/"));
    // Joining before Bob makes Ann account 1, the moderator. Swapping the two declarations would
    // hand that role to Bob.
    LockstepGame& ann = world.Join([](server::Player& player) {
        player.name = "Ann";
        player.rating = 40;
    });
    LockstepGame& bob = world.Join(
        [this](server::Player& player) {
            player.name = hostileName;
            player.avatarID = 99;
            player.rating = 5000;
            player.gameCount = 8;
            player.gameWinCount = 1;
            player.criticalDamage = 50;
        },
        {.language = "ru"});
};

TEST_F(Social, LinesArriveAsWrittenAndLeadToTheSendersProfile) {
    OpenPage(ann, "ChatTab");
    OpenPage(bob, "ChatTab");
    EXPECT_TRUE(ann.IsVisible("ChatPage/EmptyNote"));

    // The 300 letters take the line past the limit of 200 whatever the length of the name, so the
    // cut is always exercised.
    const std::string hostileLine = hostileName + std::string(300, 'W');
    Say(ann, "Hello");
    bob.Tap("ChatInput");
    // The line break at the end sends the line without a tap on the send button; the other lines
    // here go by the button.
    bob.Do("type Привет 🎲\\n");
    Say(bob, hostileLine);
    const auto lines = testing::ElementsAre("Hello", "Привет 🎲", hostileLine.substr(0, 200));
    EXPECT_THAT(TextsOf(ann, "Lines", "MessageText"), lines);
    EXPECT_THAT(TextsOf(bob, "Lines", "MessageText"), lines);
    EXPECT_FALSE(ann.IsVisible("ChatPage/EmptyNote"));

    // Ann's own line opens no popup. The half second gives a popup time to appear before its
    // absence is checked.
    ann.Tap("Lines/Line[0]");
    ann.Step(0.5);
    EXPECT_FALSE(ann.IsVisible("ChatPopup"));
    ann.Tap("Lines/Line[2]");
    ann.Await("ChatPopup");
    EXPECT_EQ(ann.Text("ChatPopup/UserText"), hostileName);
    EXPECT_EQ(ann.Text("ChatPopup/CritText"), "100%");
    // Avatar 99 falls back to the first picture.
    EXPECT_EQ(ann.Describe("ChatPopup/Picture")["sprite"], "avatars/1");

    ann.Tap("ChatPopup/ProfileButton");
    ann.Await("ProgressScale");
    EXPECT_EQ(ann.Text("PopupUserInfo/UserNameText"), hostileName);
    // As far as the scale goes.
    EXPECT_EQ(ann.Text("CurrentRatingText"), "3200");
    // One win in eight games is 12.5%, shown without the fraction.
    EXPECT_EQ(ann.Text("WinRatingText"), "12%");
    EXPECT_FALSE(ann.IsVisible("ChangeNameButton"));

    ann.Restart();
    ann.Await("MainScene");
    OpenPage(ann, "ChatTab");
    // The restarted game has to get the lines from the server again, in the same order and with
    // the same cut.
    EXPECT_THAT(TextsOf(ann, "Lines", "MessageText"), lines);
}

TEST_F(Social, OnlyAModeratorMutesAndCanStillDoSoAfterAMatch) {
    OpenPage(ann, "ChatTab");
    Say(ann, "Behave");
    OpenPage(bob, "ChatTab");
    bob.Tap("Lines/Line[0]");
    bob.Await("ReportButton");
    // Bob can report a line, but the button that mutes belongs to moderators.
    EXPECT_FALSE(bob.IsVisible("BanButton"));
    ClosePopup(bob, "ChatPopup");

    InviteFromChat("InvitePvPButton");
    EXPECT_EQ(ann.Text("OpponentPlate/Name"), hostileName);
    // Bob gives up and so loses, which is why the chest popup for losers appears on his side
    // later.
    FinishMatch(ann, bob);
    EXPECT_THAT(TextsOf(ann, "PopupResults", "NameText"), testing::Contains(hostileName));
    LeaveResults(ann);
    LeaveResults(bob);

    OpenPage(ann, "ChatTab");
    ann.Tap("Lines/Line[1]");
    ann.Tap("BanButton");
    EXPECT_EQ(ann.Describe("BanButton")["interactable"], false);
    // The loser is offered a chest.
    ClosePopup(bob, "PopupChest");
    OpenPage(bob, "ChatTab");
    // The mute lasts 72 hours, and a moment of it has already passed. The text is Russian because
    // Bob's game runs in that language.
    EXPECT_THAT(bob.Text("MuteText"), testing::HasSubstr("71 ч 59 мин"));
    EXPECT_FALSE(bob.IsVisible("ChatInput"));
    // Muting also takes Bob's earlier line out of the list that Ann sees.
    EXPECT_THAT(TextsOf(ann, "Lines", "MessageText"), testing::ElementsAre("Behave"));

    bob.Restart();
    OpenPage(bob, "ChatTab");
    // The mute is kept by the server, so a restart of the game does not lift it.
    EXPECT_TRUE(bob.IsVisible("MuteText"));
}

TEST_F(Social, PlayedMatchesPutBothPlayersOnBothBoards) {
    InviteFromChat("InvitePvEButton");
    for (int die = 0; die < 4; ++die) {
        for (GameProcess* game : {&ann, &bob}) game->Tap("GetDiceButton");
    }
    ASSERT_TRUE(world.StepUntil([&] { return ann.State()["wave"] >= 2; }, 90));
    FinishMatch(ann, bob);
    LeaveResults(ann);
    LeaveResults(bob);
    // Both games open the dialog before either starts to search, so the two searches begin
    // together and can find each other.
    for (GameProcess* game : {&ann, &bob}) game->Tap("PvPButton");
    for (GameProcess* game : {&ann, &bob}) game->Tap("FastGameButton");
    AwaitBattle(ann);
    AwaitBattle(bob);
    FinishMatch(ann, bob);
    LeaveResults(ann);

    // The gain is not fixed here, so the new rating is read from the server and then compared with
    // the board.
    const int rating = world.Server().LoadPlayer(ann.UserId()).rating;
    EXPECT_GT(rating, 40);
    ann.Step(5);
    OpenPage(ann, "LeaderboardTab");
    // Bob lost, but he came from a rating of 5000 against Ann's 40, so he still leads.
    EXPECT_THAT(TextsOf(ann, "PvPList", "NameText"), testing::ElementsAre(hostileName, "Ann"));
    EXPECT_EQ(ann.Text("PvPList/Row[1]/RatingText"), std::to_string(rating));
    OpenPage(ann, "PvETab");
    // The order of the two partners within a co-op row is left open.
    EXPECT_THAT(TextsOf(ann, "PvEList/Row[0]", "NameText"),
                testing::UnorderedElementsAre(hostileName, "Ann"));
    const int wave = world.Server().LoadPlayer(ann.UserId()).pveMaxWave;
    EXPECT_EQ(ann.Text("PvEList/Row[0]/PlaceText"), fmt::format("1 Wave {}", wave));
}

TEST_F(Social, TheKeyCountdownEndsWithItsPopup) {
    world.Server().SeedPlayer(ann.UserId(), [](server::Player& player) {
        player.pveKeys = 0;
        // The time counts from the earlier login, before the restart. For the label to start with
        // 00:59, less than a minute of game time may pass from that login to the check.
        player.pveKeysRefillAt = player.lastLoginAt + 3600;
    });
    ann.Restart();
    ann.Await("MainScene");
    OpenPage(bob, "ChatTab");
    Say(bob, "Play?");
    OpenPage(ann, "ChatTab");
    ann.Tap("Lines/Line[0]");
    ann.Step(2);

    EXPECT_EQ(ann.Text("ChatPopup/PvEKeysText"), "0/5");
    EXPECT_THAT(ann.Text("ChatPopup/KeysTimerText"), testing::StartsWith("00:59:"));
    // A write to the closed popup would be logged, and fail the test.
    ClosePopup(ann, "ChatPopup");
    // Several ticks of the countdown fall into these seconds, so a timer that outlived its popup
    // would be caught.
    ann.Step(3);
}

TEST(ChatPage, KeepsTheNewestLineInViewBeyondItsPoolAndAfterAReconnect) {
    Lockstep world;
    LockstepGame& game = world.Join();
    const auto newestTwo = [&] {
        const auto lines = TextsOf(game, "Lines", "MessageText");
        // With fewer than two lines the subtraction wraps around, and at() throws instead of
        // reading out of bounds.
        return std::vector{lines.at(lines.size() - 2), lines.back()};
    };
    OpenPage(game, "ChatTab");
    game.Tap("ChatInput");
    for (int line = 1; line <= 45; ++line) game.Do(fmt::format("type {}\\n", line));
    game.Step(0.5);
    EXPECT_THAT(newestTwo(), testing::ElementsAre("44", "45"));

    world.Server().Restart();
    // The old scene has to go first; otherwise the next steps could run on the page from before
    // the connection was lost.
    game.AwaitGone("MainScene", 120);
    OpenPage(game, "ChatTab");
    Say(game, "Back");
    // The 45 from before the server's restart must still precede the new line, so the history
    // survives and the view follows the newest entry.
    EXPECT_THAT(newestTwo(), testing::ElementsAre("45", "Back"));
}

TEST(Leaderboards, ReusedRowsShowNothingOfTheirEarlierPlayers) {
    constexpr int kRivals = 20;
    Lockstep world;
    LockstepGame& game = world.Join();
    OpenPage(game, "LeaderboardTab");
    OpenPage(game, "PvETab");
    EXPECT_TRUE(game.IsVisible("LeaderboardPage/EmptyNote"));

    for (int place = 1; place <= kRivals; ++place) {
        world.Server().SeedPlayer(world.Server().CreateAccount().id, [&](server::Player& rival) {
            rival.name = fmt::format("Rival {}", place);
            // The ratings run from 3430 down to 200, so the player's own 5 lands on place 21. The
            // waves run from 59 down to 40 in the same order.
            rival.rating = 3600 - 170 * place;
            rival.pveMaxWave = 60 - place;
            // The first ten rivals have account 1, the player's own, as partner and the rest have
            // none, so reused co-op rows change between two names and one.
            rival.pvePartnerId = place <= kRivals / 2 ? 1 : 0;
            rival.avatarID = place % 7;
            // Level 8 in the first slot differs from the player's level 1, so a level left over
            // from another row is recognisable.
            rival.dice[place + 5] = {.level = 8};
            rival.decks[0][0] = place + 5;
        });
    }
    world.Server().SeedPlayer(game.UserId(),
                              [](server::Player& player) { player.rating = player.pveMaxWave = 5; });
    game.Restart();
    game.Await("MainScene");
    OpenPage(game, "LeaderboardTab");

    // The list opens around the player's own row, hence the jump button reads "Top".
    const std::string own = RowWith(game, "PvPList", "PlaceText", "21");
    EXPECT_EQ(game.Text(own + "/Hand0/LevelText"), "1");
    EXPECT_EQ(game.Text("JumpText"), "Top");
    game.Tap(own);
    game.Await("ChangeNameButton");
    ClosePopup(game, "PopupUserInfo");
    OpenPage(game, "JumpButton");
    // The jump moves the list and reuses its rows, so the row has to be searched for again.
    EXPECT_EQ(game.Text(RowWith(game, "PvPList", "PlaceText", "1") + "/Hand0/LevelText"), "8");
    EXPECT_EQ(game.Text("JumpText"), "Me");

    OpenPage(game, "PvETab");
    const std::string lone = RowWith(game, "PvEList", "PlaceText", "20 Wave 40");
    EXPECT_THAT(TextsOf(game, lone, "NameText"), testing::ElementsAre("Rival 20"));
    // The empty half of a row without a partner must not open the profile of a player it showed
    // before.
    game.Tap(lone + "/User2");
    game.Step(0.5);
    EXPECT_FALSE(game.IsVisible("PopupUserInfo"));
}

// A co-op row holds two players, and is wider for it; the player's own row stands out on either board.
TEST(Leaderboards, CoopRowsAreWiderAndThePlayersOwnWiderStill) {
    Lockstep world;
    LockstepGame& game = world.Join([](server::Player& player) { player.rating = player.pveMaxWave = 5; });
    world.Server().SeedPlayer(world.Server().CreateAccount().id, [](server::Player& rival) {
        rival.name = "Rival";
        rival.rating = 3000;
        rival.pveMaxWave = 50;
    });
    game.Restart();
    game.Await("MainScene");
    OpenPage(game, "LeaderboardTab");
    const auto width = [&](const std::string& row) {
        return game.Describe(row + "/Card")["rect"][2].get<int>();
    };

    // In steps of the window's pixels, whatever its scale.
    const int duel = width(RowWith(game, "PvPList", "PlaceText", "1"));
    // The own row on the duel board is one step wider. A co-op row adds the same step, and the own
    // co-op row adds both: with a card of 300 and a step of 20, the widths are 320, 320 and 340.
    const int step = width(RowWith(game, "PvPList", "PlaceText", "2")) - duel;
    EXPECT_GT(step, 0);
    OpenPage(game, "PvETab");
    EXPECT_EQ(width(RowWith(game, "PvEList", "PlaceText", "1 Wave 50")), duel + step);
    EXPECT_EQ(width(RowWith(game, "PvEList", "PlaceText", "2 Wave 5")), duel + 2 * step);
}

// The boards are fetched as the menu loads; what the player changes after that shows in the own rows at once.
TEST(Leaderboards, OwnRowsShowTheNameAvatarAndDeckThatTheProfileHoldsNow) {
    // Being static, the constant can be used in the lambda below without a capture, even where it
    // is bound to a reference.
    static constexpr int kIce = 8;
    Lockstep world;
    LockstepGame& game = world.Join();
    world.Server().SeedPlayer(game.UserId(), [](server::Player& player) {
        player.rating = player.pveMaxWave = 12;
        player.gameCount = 2;
        player.dice[kIce] = {.level = 6};
        // The level 6 die leads the second deck. The first deck is still active, so the row shows
        // level 1 until the deck is switched.
        player.decks[1] = {kIce, 2, 3, 4, 5};
    });
    game.Restart();
    game.Await("MainScene");
    OpenPage(game, "LeaderboardTab");
    const std::string own = RowWith(game, "PvPList", "PlaceText", "1");
    EXPECT_EQ(game.Text(own + "/NameText"), "User1");
    EXPECT_EQ(game.Text(own + "/Hand0/LevelText"), "1");

    OpenPage(game, "BattleTab");
    game.Tap("BattlePage/DeckToggle1");
    game.Tap("UserInfoButton");
    game.Tap("ChangeAvatarButton");
    game.Tap("Choice5");
    ClosePopup(game, "PopupChooseAvatar");
    ClosePopup(game, "PopupUserInfo");
    OpenPage(game, "LeaderboardTab");
    // The earlier path is still valid: this is the only player on the board, so the row keeps its
    // position.
    EXPECT_EQ(game.Describe(own + "/Avatar/Picture")["sprite"], "avatars/5");
    EXPECT_EQ(game.Text(own + "/Hand0/LevelText"), "6");

    // The row opens the profile, where the player may rename without leaving the page.
    game.Tap(own);
    game.Tap("ChangeNameButton");
    game.Tap("PopupInput/InputField");
    game.Do("type Zora");
    game.Tap("PopupInput/ConfirmButton");
    // The new name shows up after a while, so the test waits for it before it closes the profile.
    ASSERT_TRUE(game.StepUntil([&] { return game.Text("PopupUserInfo/UserNameText") == "Zora"; }));
    ClosePopup(game, "PopupUserInfo");
    EXPECT_EQ(game.Text(own + "/NameText"), "Zora");
    OpenPage(game, "PvETab");
    const std::string coop = RowWith(game, "PvEList", "PlaceText", "1 Wave 12");
    EXPECT_THAT(TextsOf(game, coop, "NameText"), testing::ElementsAre("Zora"));
    EXPECT_EQ(game.Text(coop + "/User1/Hand0/LevelText"), "6");
}

}  // namespace

}  // namespace pipfort
