// The real battle scene and services in an offline room, driven by a finger. Only what lies beyond the battle
// is stood in for: the servers, the profile and the waves.
#pragma once

#include <gmock/gmock.h>

#include "app/container/di_service.h"
#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "battle/i_game_scene_service.h"
#include "engine/qt/offscreen_window.h"
#include "platform/desktop/network_thread.h"
#include "platform/desktop/qt_web_sockets.h"
#include "platform/facility.h"
#include "relay/client.h"
#include "tests/support/battle_doubles.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {

class BattleFixture : public testing::Test {
protected:
    using Deck = std::vector<DiceType>;

    enum class MobSource { Mock, Service };

    // Drawn, the window shows itself and Qt's own renderer draws every frame, on whatever graphics backend
    // the test has chosen.
    explicit BattleFixture(MobSource mobSource = MobSource::Mock, bool isDrawn = false);
    ~BattleFixture() override;

    // Loads the scene with both sides playing `deck`.
    void Start(const Deck& deck = {DiceType::fire, DiceType::air, DiceType::electric, DiceType::metal,
                                   DiceType::ice});
    void Seconds(double seconds);

    void Press(Vec2 position);
    void Release(Vec2 position);
    void Tap(const std::string& name);
    // Between two slots of the player's board.
    void Drag(int from, int to);

    Dice& Put(DiceType type, int grade, int slot, bool isPlayer = true);
    void Receive(std::uint8_t code, const relay::Value& payload = {});

    static GameSceneManager& View() { return *GameSceneManager::Instance(); }
    static Ref<Dice> At(int slot, bool isPlayer = true) { return View().Field(isPlayer)[slot]->dice; }
    static Vec2 SlotPosition(int slot) { return View().Field(true)[slot]->Owner().Position(); }
    // "0:fire1 6:ice2"
    static std::string Board(bool isPlayer = true);
    // Looks in the scene and the popups; null when there is none.
    static Object* Find(const std::string& name);
    static std::string TextOf(const std::string& name);
    IGameSceneService& State() { return *_container->Resolve<IGameSceneService>(); }

    LogRecorder log;
    OffscreenWindow window;
    SteppedClock clock;
    std::optional<Engine> engine;
    platform::QtWebSockets sockets{std::make_shared<platform::NetworkThread>()};
    platform::Installed<relay::Client> room{sockets};
    std::shared_ptr<FixedTables> fixedTables = std::make_shared<FixedTables>();
    std::shared_ptr<FixedMatch> match = std::make_shared<FixedMatch>();
    std::shared_ptr<FixedProfile> profile = std::make_shared<FixedProfile>();
    std::shared_ptr<testing::NiceMock<MockMobs>> mobs = std::make_shared<testing::NiceMock<MockMobs>>();

private:
    void RegisterServices(MobSource mobSource);

    DIService _registry;
    std::unique_ptr<DIContainer> _container = _registry.GenerateContainer();
};

}  // namespace pipfort
