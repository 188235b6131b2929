// From the menu into a battle and back, by the queue and by invitation, with real games on one server.
#include <QWebSocket>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/game_mode.h"
#include "relay/wire.h"
#include "tests/scenarios/player_steps.h"
#include "tests/support/lockstep.h"
#include "tests/support/wire_client.h"

namespace pipfort {
namespace {

using testing::IsEmpty;

constexpr auto kSearch = "PopupMatchSearching";
constexpr auto kCancelButton = "PopupMatchSearching/CancelButton";
// Longer than a lone player waits for the bot.
constexpr double kBotWaitSeconds = 7;

// Quotes and markup must reach the other player as they were typed.
constexpr auto kAnn = "Ann \"<b>\"";
// Only an opponent's name can mark a bot.
constexpr auto kBob = "RoBot";

void Invite(GameProcess& game, int userId, GameMode mode) {
    ChooseMode(game, mode);
    game.Tap("CustomGameButton");
    game.Tap("PopupInput/InputField");
    game.Do(fmt::format("type 00{}", userId));
    game.Tap("PopupInput/ConfirmButton");
}

void ExpectSearchState(GameProcess& game, const std::string& line, bool canCancel) {
    game.Await(kSearch);
    const auto shown = [&] { return game.Text("PopupMatchSearching/StateText"); };
    ASSERT_TRUE(game.StepUntil([&] { return shown() == line; })) << shown();
    EXPECT_EQ(game.Describe(kCancelButton)["interactable"], canCancel) << line;
}

void ExpectSearchEnd(GameProcess& game, const std::string& line) {
    ExpectSearchState(game, line, false);
    game.AwaitGone(kSearch, 2);
}

// A rival on a client of their own, who takes the realtime room of a match before its owner can create it.
class Squatter {
public:
    explicit Squatter(LocalServer& server)
        : _server(server),
          _account(server.CreateAccount()),
          _game(server.SocketUrl("/game"), server.Options().clientKey) {
        EXPECT_EQ(CodeOf(_game.LogIn(_account.id, _account.token)), "ok");
    }

    // The start of a duel against whoever waits in the queue; nothing while nobody does.
    Record Duel() {
        _game.Ask(
            "kit/matchmaking.add",
            MakeRecord(
                {{"typeID", "game"}, {"gameID", 0}, {"isPvp", true}, {"isAds", false}, {"region", ""}}));
        // Its answer comes after every push that was sent before it.
        _game.Ask("kit/user.ping");
        const bool isStarted = std::ranges::any_of(_game.Inbox(), [](const Record& m) {
            return m->SafeGetString("type") == "kit/matchmaking.start";
        });
        if (isStarted) return _game.Await("kit/matchmaking.start");
        _game.Ask("kit/matchmaking.remove");
        return nullptr;
    }

    // Between two turns of the world, so before the owner, whose traffic only moves during a turn, can.
    void CreateRoom(const std::string& name, const LocalServer::Account& as) {
        namespace wire = relay::wire;
        QObject::connect(&_relay, &QWebSocket::binaryMessageReceived, [this](const QByteArray& frame) {
            const auto message = wire::Decode(
                {reinterpret_cast<const std::uint8_t*>(frame.data()), std::size_t(frame.size())});
            _isInRoom |= message && std::holds_alternative<wire::RoomEntered>(*message);
        });
        _relay.open(QUrl(QString::fromStdString(_server.SocketUrl(wire::kPath))));
        ASSERT_TRUE(PumpEventsUntil([this] { return _relay.isValid(); }));
        for (const wire::Message& message :
             {wire::Message(wire::Hello{std::to_string(as.id), as.token, "1.0"}),
              wire::Message(wire::EnterRoom{wire::EnterMode::Create, name, {.maxPlayers = 2}})}) {
            const relay::Bytes bytes = wire::Encode(message);
            _relay.sendBinaryMessage(
                QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        }
        ASSERT_TRUE(PumpEventsUntil([this] { return _isInRoom; }));
    }

private:
    LocalServer& _server;
    LocalServer::Account _account;
    WireClient _game;
    QWebSocket _relay;
    bool _isInRoom = false;
};

class LonePlayer : public testing::Test {
protected:
    Lockstep world;
    LockstepGame& ann = world.Join([](server::Player& player) { player.name = kAnn; });
};

class TwoPlayers : public LonePlayer {
protected:
    void ExpectOneBattle(GameMode mode) {
        for (GameProcess* game : {&ann, &bob}) {
            AwaitBattle(*game);
            EXPECT_EQ(game->State()["mode"], mode == GameMode::PvP ? "PvP" : "PvE");
        }
        EXPECT_EQ(bob.Text("OpponentPlate/Name"), kAnn);
        EXPECT_NE(ann.State()["master"], bob.State()["master"]);

        // Only a shared realtime room carries a die from one screen to the other.
        bob.Tap("GetDiceButton");
        EXPECT_TRUE(world.StepUntil([&] { return ann.State()["opponentBoard"].size() == 1; }));
    }

    void InviteBob(GameMode mode) {
        Invite(ann, bob.UserId(), mode);
        ExpectSearchState(ann, "Waiting for an answer…", true);
        bob.Await("PopupInvite");
    }

    LockstepGame& bob = world.Join([](server::Player& player) {
        player.name = kBob;
        player.gameCount = 7;
        player.gameWinCount = 1;
    });
};

TEST_F(LonePlayer, GetsTheBotAndCannotCancelOnceItIsFound) {
    Search(ann, GameMode::PvP);
    ExpectSearchState(ann, "Looking for a player…", true);
    // Slow enough to look at the popup before the battle replaces it.
    ann.Network().SetDelay(0.3, 0);
    ExpectSearchState(ann, "Match found!", false);
    ann.Do(fmt::format("tap {}", kCancelButton));

    AwaitBattle(ann);
    EXPECT_TRUE(world.StepUntil([&] { return !ann.State()["opponentBoard"].empty(); }));
    const std::string botName = ann.Text("OpponentPlate/Name");
    EXPECT_NE(botName, "Bot");
    GiveUp(ann);
    ann.Await("PopupResults/TextLose");
    EXPECT_EQ(ann.Text("OpponentItemParent/NameText"), botName);
}

TEST_F(LonePlayer, WhoseRealtimeRoomIsTakenEndsTheSearchAndCanSearchAgain) {
    Search(ann, GameMode::PvP);
    Squatter rival(world.Server());
    Record start;
    ASSERT_TRUE(world.StepUntil([&] { return (start = rival.Duel()) != nullptr; }, 3));
    const List users = start->GetList("users");
    ASSERT_EQ(users->at(0).AsRecord()->SafeGetValue<int>("id"), ann.UserId()) << "Ann owns the match";
    // Only the owner may set the room up, and Ann's other device has done so already.
    rival.CreateRoom(std::to_string(start->SafeGetValue<int>("roomID")), world.Server().SignIn(ann.UserId()));

    ASSERT_TRUE(
        world.StepUntil([&] { return ann.Text("PopupMatchSearching/StateText") == "No match found"; }, 3))
        << ann.State();
    ann.AwaitGone(kSearch, 2);
    Search(ann, GameMode::PvP);
    AwaitBattle(ann);
}

TEST_F(LonePlayer, CancelsWhileConnectingAndWhileQueued) {
    const auto cancel = [&] {
        world.Step(2);
        ann.Tap(kCancelButton);
        ExpectSearchEnd(ann, "Search cancelled");
        ann.Network().SetReachable(true);
        world.Step(kBotWaitSeconds);
        EXPECT_EQ(ann.State()["scene"], "MainScene");
        EXPECT_THAT(ann.State()["popups"], IsEmpty());
    };
    ann.Network().SetReachable(false);
    Search(ann, GameMode::PvE);
    cancel();
    Search(ann, GameMode::PvE);
    cancel();
    EXPECT_EQ(ann.Text("PvEKeysText"), "5/5");

    Search(ann, GameMode::PvP);
    AwaitBattle(ann);
}

TEST_F(TwoPlayers, FightADuelAndThenDefendTogether) {
    Search(ann, GameMode::PvP);
    Search(bob, GameMode::PvP);
    ExpectOneBattle(GameMode::PvP);

    GiveUp(bob);
    ann.Await("PopupResults/TextWin");
    bob.Await("PopupResults/TextLose");
    EXPECT_EQ(ann.Text("UserItemParent/WinResultsItem/NameText"), kAnn);
    EXPECT_EQ(bob.Text("UserItemParent/LoseResultsItem/NameText"), kBob);
    for (GameProcess* game : {&ann, &bob}) {
        EXPECT_EQ(game->Text("WinResultsItem/WinRateText"), "50%");
        EXPECT_EQ(game->Text("LoseResultsItem/WinRateText"), "12%");
    }
    const std::string rating = ann.Text("WinResultsItem/RatingText");
    ann.Await("WinResultsItem/Rating3");
    EXPECT_TRUE(world.StepUntil([&] { return ann.Text("WinResultsItem/Rating3") == "+" + rating; }));
    LeaveResults(ann);
    LeaveResults(bob);
    EXPECT_TRUE(world.StepUntil([&] { return ann.Text("BattlePage/RatingText") == rating; }));
    // A lost duel earns the offer of a chest.
    bob.Tap("PopupChest/CloseButton");
    bob.AwaitGone("PopupChest");

    Search(bob, GameMode::PvE);
    Search(ann, GameMode::PvE);
    ExpectOneBattle(GameMode::PvE);
    GiveUp(bob);
    bob.Await("PopupResultsPVE");
    EXPECT_EQ(bob.Text("Partner/NameText"), kAnn);
    LeaveResults(ann);
    EXPECT_TRUE(world.StepUntil([&] { return ann.Text("PvEKeysText") == "4/5"; }));
}

TEST_F(TwoPlayers, OneWhoseOpponentNeverComesCanSearchAgainAtOnce) {
    bob.Network().SetDelay(0.15, 0);
    Search(ann, GameMode::PvP);
    Search(bob, GameMode::PvP);
    ASSERT_TRUE(ann.StepUntil([&] { return ann.Describe(kCancelButton)["interactable"] == false; }));
    bob.Kill();
    ExpectSearchEnd(ann, "No match found");

    Search(ann, GameMode::PvP);
    AwaitBattle(ann);
}

class Invitations : public TwoPlayers, public testing::WithParamInterface<GameMode> {};

TEST_P(Invitations, AreRefusedCancelledAndAccepted) {
    Invite(ann, bob.UserId() + 1, GetParam());
    ExpectSearchEnd(ann, "That player is offline");

    InviteBob(GetParam());
    EXPECT_EQ(bob.Text("PopupInvite/NameText"), kAnn);
    EXPECT_EQ(bob.Text("PopupInvite/TitleText"),
              GetParam() == GameMode::PvP ? "PvP invitation" : "PvE invitation");
    bob.Tap("PopupInvite/CancelButton");
    ExpectSearchEnd(ann, "Invitation declined");

    InviteBob(GetParam());
    ann.Tap(kCancelButton);
    ExpectSearchEnd(ann, "Search cancelled");
    bob.Tap("PopupInvite/ConfirmButton");
    world.Step(9);
    ExpectSearchState(bob, "Looking for a player…", true);
    ExpectSearchEnd(bob, "No match found");
    EXPECT_THAT(ann.State()["popups"], IsEmpty());

    InviteBob(GetParam());
    bob.Tap("PopupInvite/ConfirmButton");
    ExpectOneBattle(GetParam());
}

INSTANTIATE_TEST_SUITE_P(InBothModes, Invitations, testing::Values(GameMode::PvP, GameMode::PvE));

TEST_F(TwoPlayers, AnInvitationThatFindsThePlayerBusyDoesNotBlockTheNext) {
    const auto expectRefusal = [&] {
        Invite(ann, bob.UserId(), GameMode::PvP);
        ExpectSearchEnd(ann, "Invitation declined");
        EXPECT_FALSE(bob.IsVisible("PopupInvite"));
    };
    Search(bob, GameMode::PvE);
    expectRefusal();
    bob.Tap(kCancelButton);
    bob.AwaitGone(kSearch);

    InviteBob(GameMode::PvE);
    bob.Tap("PopupInvite/ConfirmButton");
    AwaitBattle(bob);
    GiveUp(bob);
    LeaveResults(ann);
    bob.Await("PopupResultsPVE");
    expectRefusal();
}

class CrossedInvitation : public TwoPlayers, public testing::WithParamInterface<bool> {};

// Cat's invitation waits on Ann's screen until the battle takes it away. Left alone it goes unanswered.
// Accepted after all, it answers Cat's invitation and no other, and whatever the timing nobody is left on a
// screen: each of the three ends in a battle or back in the menu.
TEST_P(CrossedInvitation, AnAcceptanceLeavesAnInvitationThatCrossedItOpen) {
    const bool isAccepted = GetParam();
    LockstepGame& cat = world.Join();
    InviteBob(GameMode::PvP);
    Invite(cat, ann.UserId(), GameMode::PvE);
    ExpectSearchState(cat, "Waiting for an answer…", true);
    ann.Await("PopupInvite");

    bob.Tap("PopupInvite/ConfirmButton");
    if (!isAccepted) {
        ExpectOneBattle(GameMode::PvP);
        EXPECT_FALSE(ann.IsVisible("PopupInvite"));
        cat.Step(2);
        ExpectSearchState(cat, "Waiting for an answer…", true);
        return;
    }
    ASSERT_TRUE(
        ann.StepUntil([&] { return ann.Text("PopupMatchSearching/StateText") != "Waiting for an answer…"; }));
    ASSERT_TRUE(ann.IsVisible("PopupInvite"));
    ann.Tap("PopupInvite/ConfirmButton");
    EXPECT_TRUE(cat.StepUntil([&] {
        return cat.Text("PopupMatchSearching/StateText") != "Waiting for an answer…";
    })) << "Cat's invitation was not the one answered";
    for (GameProcess* game : {&ann, &bob, &cat}) {
        const auto settled = [game] {
            const auto state = game->State();
            return state["popups"].empty() &&
                   (state["scene"] == "MainScene" || state["scene"] == "GameScene");
        };
        EXPECT_TRUE(game->StepUntil(settled, 90)) << game->State().dump();
    }
}

INSTANTIATE_TEST_SUITE_P(TwoPlayers, CrossedInvitation, testing::Bool(),
                         [](const auto& row) { return row.param ? "AndAccepted" : "AndLeftAlone"; });

// Ann takes up Cat's invitation, which Cat has already given up on, and leaves that search. Her own
// invitation is still open, and Bob's acceptance of it brings the two together.
TEST_F(TwoPlayers, AnInvitationOutlivesTheSearchForAnotherThatThePlayerTookUp) {
    LockstepGame& cat = world.Join();
    InviteBob(GameMode::PvE);
    Invite(cat, ann.UserId(), GameMode::PvE);
    ExpectSearchState(cat, "Waiting for an answer…", true);
    cat.Tap(kCancelButton);
    ExpectSearchEnd(cat, "Search cancelled");

    ann.Tap("PopupInvite/ConfirmButton");
    ann.AwaitGone("PopupInvite");
    ann.Tap(kCancelButton);
    ExpectSearchEnd(ann, "Search cancelled");
    bob.Tap("PopupInvite/ConfirmButton");
    ExpectOneBattle(GameMode::PvE);
}

TEST_F(TwoPlayers, AStaleInvitationShowsNoPopupAndLeavesThePlayerFree) {
    bob.SetClockError(5 * 60 + 2);
    bob.Restart();
    bob.Await("MainScene");
    // The second would be declined if the first had left him busy.
    for (const GameMode mode : {GameMode::PvP, GameMode::PvE}) {
        Invite(ann, bob.UserId(), mode);
        world.Step(2);
        ExpectSearchState(ann, "Waiting for an answer…", true);
        EXPECT_THAT(bob.State()["popups"], IsEmpty());
        ann.Tap(kCancelButton);
        ann.AwaitGone(kSearch);
    }
}

}  // namespace
}  // namespace pipfort
