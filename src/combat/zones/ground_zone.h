// Something that lies on a lane for a while. The master makes it and removes it, as a room object; both
// clients set it up from the data it was made with, and let it act on their own mobs.
#pragma once

#include "app/bus/subscriptions.h"
#include "engine/scene/component.h"
#include "relay/network_view.h"

namespace pipfort {

class GroundZone : public Component, public relay::InstantiateListener {
public:
    using Component::Component;

protected:
    // False when the data is too short or of other types.
    virtual bool Init(const relay::Array& data) = 0;
    // On the master, when the lifetime is over.
    virtual void Expire() { Remove(); }
    // A zone that reaches the master late, as after a rejoin, has had its time.
    virtual bool GoesStale() const { return true; }

    // `side` is as the zone's sender saw it, and `distance` is measured along that side's lane.
    void Lay(bool side, float distance, float ttl);
    void Remove() const;

    // On the local player's lane.
    bool _isPlayer = false;
    bool _isGameOver = false;

private:
    void OnRelayInstantiate(relay::NetworkView& view) final;
    void OnDisable() final { _subscriptions.Clear(); }
    Routine TimeToLifeRoutine(float ttl);
    void OnPropsRemove(bool isPlayer);
    void GameOver() { _isGameOver = true; }

    Subscriptions _subscriptions;
    bool _isCreatedLocally = false;
};

// Waits until this client has been the master for a moment.
Routine UntilMaster();

}  // namespace pipfort
