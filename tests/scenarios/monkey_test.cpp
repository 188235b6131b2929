// Two players who do anything at all, on bad networks. A crash, a leak or a logged exception fails their
// games; and whatever they have got into, some taps must lead back to the menu.
#include <deque>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/dice/dice_type.h"
#include "server/tables/tables.h"
#include "tests/support/lockstep.h"
#include "tests/support/mischief.h"

namespace pipfort {
namespace {

using Json = GameProcess::Json;

// One random player with its own client. Act does one thing at a time: it fights, fiddles with the
// controls, or falls into network trouble that lasts until Recover. SeekMenu is the way back,
// called again and again until it returns false. What it does goes through Note first, so that a
// failure can be told by its last deeds.
class Monkey {
public:
    Monkey(Lockstep& world, Mischief& chance)
        : _chance(chance),
          _game(world.Join([&](server::Player& player) { Endow(player, world.Server().Context().tables); },
                           {.seed = Mischief::Seed(), .language = chance.OneOf({"en", "ru"})})) {}

    ~Monkey() {
        _game.Quit();
        // Quit comes first, so a failure that it reports still gets the deeds printed.
        if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
        fmt::print("Player {} last did:\n  {}\n", _game.UserId(), fmt::join(_deeds, "\n  "));
    }

    void Act() {
        // Trouble starts in one act of a hundred and ends in one of twelve, so it lasts about
        // twelve acts on average.
        if (_chance.OneIn(_isTroubled ? 12 : 100)) return _isTroubled ? Recover() : MeetTrouble();
        // A paused game is left alone until Recover resumes it.
        if (_isAway) return;
        const Json state = _game.State();
        if (state.contains("board") && !_chance.OneIn(5)) return Fight(state);
        Fiddle();
    }

    void Search(const char* modeButton) {
        for (const char* button : {"BattleTab", modeButton, "FastGameButton"}) {
            // Both go through Try, so a button that never comes, as when a popup covers the menu,
            // does not end the search.
            Try(fmt::format("await {} 1", button));
            Try(fmt::format("tap {}", button));
        }
    }

    void Recover() {
        Note("recover");
        // Undoes each kind of trouble without asking which one it was, so it can also be called on
        // a player who has none. Only the resume depends on a flag, which the exchange clears in
        // the same step.
        _game.Network().SetReachable(true);
        _game.Network().SetDelay(0, 0);
        _game.Network().Release();
        if (std::exchange(_isAway, false)) Try("resume");
        _isTroubled = false;
    }

    // False once it is in the menu, with nothing in the way.
    bool SeekMenu() {
        const Json state = _game.State();
        const Json control = PickControl();
        // Nothing can be touched just now, as in a change of scene, so the caller lets time pass
        // and asks again.
        if (!control.contains("path")) return true;
        if (state["scene"] == "MainScene" && state["popups"].empty()) return false;
        // Leaving is tried only with no popup open, and then only every other time, so that the
        // other controls get their turn too.
        const bool canLeave = state["popups"].empty() && _game.IsVisible("LeaveButton");
        if (canLeave && _chance.OneIn(2)) {
            Try("tap LeaveButton");
        } else {
            Touch(control, 0);
        }
        return true;
    }

    std::string Whereabouts() { return _game.State().dump() + '\n' + _game.Do("tree").dump(); }

private:
    // All dice, in decks of any mix, and the means to buy things.
    void Endow(server::Player& player, const server::Tables& tables) {
        player.softMoney = _chance.OneOf({0, 3000, 500'000});
        player.hardMoney = _chance.OneOf({0, 200, 50'000});
        player.rating = _chance.Between(0, 3000);
        player.pveCards = _chance.Between(0, 200);
        for (const auto& [type, row] : tables.diceTypes)
            player.dice[type] = {row.startLevel, _chance.Between(0, 50)};
        for (server::Deck& deck : player.decks) {
            // Draws again on a duplicate, so a deck holds different dice. It ends only while there
            // are at least kDeckSize types to draw from.
            for (deck.clear(); deck.size() < server::kDeckSize;) {
                const int type = _chance.Between(1, kDiceTypeCount);
                if (std::ranges::count(deck, type) == 0) deck.push_back(type);
            }
        }
    }

    void MeetTrouble() {
        NetworkProxy& network = _game.Network();
        const NetworkProxy::Channel channel = _chance.OneOf(
            {NetworkProxy::kMain, NetworkProxy::kRoom, NetworkProxy::kRelay, NetworkProxy::kEvery});
        // Set for a restart as well, which leaves nothing to undo: the next Recover just clears
        // it.
        _isTroubled = true;
        switch (_chance.Between(0, 5)) {
            case 0: Note(fmt::format("cut '{}'", channel)); return network.Cut(channel);
            case 1: Note(fmt::format("stall '{}'", channel)); return network.Stall(channel);
            case 2:
                Note("go offline");
                network.SetReachable(false);
                return network.Cut(NetworkProxy::kEvery);
            case 3: Note("lag"); return network.SetDelay(_chance.Fraction(), _chance.Fraction());
            case 4: Note("restart"); return _game.Restart();
            default: _isAway = true; Try("pause");
        }
    }

    void Fight(const Json& state) {
        const Json& board = state["board"];
        // With fewer than two dice there is nothing to merge, so it tries to buy even when short
        // of points. Otherwise it merges only when it cannot pay: with 30 points and a price of
        // 40, it drags.
        if (board.size() < 2 || state["sp"] >= state["price"]) {
            Try(_chance.OneIn(5) ? fmt::format("tap PowerUp{}", _chance.Between(0, 4)) : "tap GetDiceButton");
            return;
        }
        const Json& dragged = _chance.OneOf(board);
        const auto twin = std::ranges::find_if(board, [&](const Json& die) {
            return &die != &dragged && die["type"] == dragged["type"] && die["grade"] == dragged["grade"];
        });
        // Without a twin the target is any die, perhaps the dragged one itself, so moves that the
        // game must refuse are tried too.
        const Json& target = twin != board.end() ? *twin : _chance.OneOf(board);
        Try(fmt::format("drag {0}/Slot{1} {0}/Slot{2}", state["mode"] == "PvE" ? "UserFieldPvE" : "UserField",
                        dragged["slot"].get<int>(), target["slot"].get<int>()));
    }

    void Fiddle() {
        const Json control = PickControl();
        const Json from = control.contains("path") && !_chance.OneIn(8) ? control : AnyPoint();
        // A bare point has no path, so the checks on the name below do not hold for it.
        const std::string path = from.value("path", "");
        // Otherwise few battles would get as far as a boss.
        if (path.ends_with("GiveUpButton") && !_chance.OneIn(8)) return;
        if (_chance.OneIn(6)) return Touch(from, _chance.Fraction() / 2, AnyPoint());

        // The long touch outlasts the 0.6 seconds by which the menu tests pick up a die.
        Touch(from, _chance.OneIn(15) ? 0.7f : 0);
        // The same spot again, without a look at what the first touch has put there.
        if (_chance.OneIn(8)) Touch(from, 0);
        if (path.ends_with("InputField") || _chance.OneIn(40))
            Try(fmt::format("type {}{}", _chance.AwkwardText(), _chance.OneOf({"\\n", "\\b", "1"})));
    }

    // The number is drawn here, so the choice of a control belongs to the same random sequence as
    // everything else.
    Json PickControl() { return _game.Do(fmt::format("pick {}", _chance.Between(0, 1'000'000))); }
    // Counted from the middle of an area of 1080 by 1920.
    Json AnyPoint() { return {{"x", _chance.Between(-540, 540)}, {"y", _chance.Between(-960, 960)}}; }

    void Touch(const Json& from, float seconds, const Json& to = {}) {
        const auto text = [](const Json& point) { return point["x"].dump() + ' ' + point["y"].dump(); };
        Note(from.value("path", "anywhere"));
        // Sent by coordinates, so nothing has to be there any more. A null end point is left out,
        // which makes it a touch in place.
        _game.Do(fmt::format("touch {} {} {}", text(from), seconds, to.is_null() ? "" : text(to)));
    }

    // What it reaches for may have gone meanwhile.
    void Try(const std::string& command) {
        // Noted before it is done, so the deed that breaks the game is the last one in the list.
        Note(command);
        _game.Try(command);
    }

    void Note(std::string deed) {
        constexpr std::size_t kRemembered = 40;
        _deeds.push_back(std::move(deed));
        if (_deeds.size() > kRemembered) _deeds.pop_front();
    }

    Mischief& _chance;
    LockstepGame& _game;
    std::deque<std::string> _deeds;
    bool _isTroubled = false;
    bool _isAway = false;
};

class Monkeys : public testing::Test {
protected:
    void Romp(double seconds) {
        for (const double end = Now() + seconds; Now() < end;) {
            for (Monkey& monkey : _monkeys) monkey.Act();
            // A step of zero lets both players act again at the same moment of game time.
            _world.Step(_chance.OneOf({0.0, 0.1, 0.3, 1.0}));
        }
    }

    void ReturnToMenu() {
        constexpr double kPatienceSeconds = 300;
        // Both recover before either seeks the menu, as they may be in one match, where the
        // trouble of one holds up the other.
        for (Monkey& monkey : _monkeys) monkey.Recover();
        for (Monkey& monkey : _monkeys) {
            // The patience is in game time and starts afresh for each player.
            for (const double end = Now() + kPatienceSeconds; monkey.SeekMenu(); _world.Step(0.3)) {
                if (Now() > end) throw std::runtime_error("no way out of " + monkey.Whereabouts());
            }
        }
    }

    double Now() const { return _world.Seconds(); }

    // The order matters: the monkeys keep references to the chance and to games of the world, so
    // they are built last and destroyed first.
    Mischief _chance;
    Lockstep _world{{.seed = static_cast<std::uint32_t>(Mischief::Seed())}};
    std::array<Monkey, 2> _monkeys{{{_world, _chance}, {_world, _chance}}};
};

TEST_F(Monkeys, BreakNothingAndAlwaysFindTheMenuAgain) {
    const double start = Now();
    for (int round = 0; round < Mischief::Rounds(1); ++round) {
        // One of them alone gets the bot.
        const char* mode = _chance.OneOf({"PvPButton", "PvEButton"});
        for (Monkey& monkey : _monkeys) {
            // Both search in the first round. Later each stays out one time in four, which can
            // leave the other alone.
            if (round == 0 || !_chance.OneIn(4)) monkey.Search(mode);
        }
        Romp(round == 0 ? 40 : _chance.Between(10, 240));
        ReturnToMenu();
        // A second romp, this time from the menu and with no search before it.
        Romp(40);
        ReturnToMenu();
    }
    fmt::print("Seed {}: {:.0f} s of game time\n", Mischief::Seed(), Now() - start);
}

}  // namespace
}  // namespace pipfort
