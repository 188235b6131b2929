// Hears the other client's events and hands each to a battle service or to the bus. A payload that is not
// what its code promises is logged and has no effect.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "app/bus/event_message.h"
#include "app/container/disposable.h"
#include "battle/board/i_dice_battle_service.h"
#include "battle/i_game_scene_service.h"
#include "mobs/i_mob_service.h"
#include "relay/listener.h"

namespace pipfort {

template <class... Args>
struct RelayEvent;

class RelayEventService final : public IDisposable, public relay::Listener {
public:
    using Dependencies = Inject<IGameSceneService, IDiceBattleService, IMobService>;

    RelayEventService(IGameSceneService& gameSceneService, IDiceBattleService& diceBattleService,
                      IMobService& mobService);

    void OnEvent(std::uint8_t code, const relay::Value& payload, const relay::MessageInfo& info) override;
    void Dispose() override;

private:
    // A handler may return false to refuse values of the right types.
    template <class Handler, class... Args>
    void On(const RelayEvent<Args...>& event, Handler handler);
    // Each message must carry what the event does.
    template <EventMessage... Messages, class... Args>
    void Raise(const RelayEvent<Args...>& event);
    void RouteToBus();

    std::map<std::uint8_t, std::function<bool(const relay::Value&)>> _receivers;
};

}  // namespace pipfort
