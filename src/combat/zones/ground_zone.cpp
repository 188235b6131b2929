#include "combat/zones/ground_zone.h"

#include "battle/realtime/realtime.h"
#include "engine/base/log.h"
#include "mobs/path/bezier_spline.h"
#include "mobs/slot_lanes.h"

namespace pipfort {
namespace {

constexpr int kStaleMilliseconds = 2000;
// The old master's own removal may still be on its way.
constexpr float kTakeOverSeconds = 0.5f;

}  // namespace

Routine UntilMaster() {
    while (!Realtime().IsMasterClient()) {
        while (!Realtime().IsMasterClient()) co_await NextFrame();
        co_await WaitSeconds(kTakeOverSeconds);
    }
}

void GroundZone::OnRelayInstantiate(relay::NetworkView& view) {
    const bool isStale =
        GoesStale() && relay::MillisecondsBetween(view.SentTime(), Realtime().Now()) > kStaleMilliseconds;
    if (isStale && Realtime().IsMasterClient()) return Remove();

    _isCreatedLocally = view.IsCreatedLocally();
    if (Init(view.Data())) return;
    Log::Error("Unreadable creation data of a {} zone", Owner().Name());
    SetActive(false);
}

void GroundZone::Lay(bool side, float distance, float ttl) {
    // Not by the master role: a client that rejoins hears of zones that an earlier master made.
    _isPlayer = side == _isCreatedLocally;
    // The rounded distance of a leaked mob's cloud lies past the end, from where a path wraps to its start.
    const BezierSpline& path = SlotLanes::Path(_isPlayer);
    Owner().SetWorldPosition(path.GetPositionAtDistance(std::min(distance, path.TotalLength())));
    _subscriptions.Add<EventMessage::RemoveSkillProps>(this, &GroundZone::OnPropsRemove);
    _subscriptions.Add<EventMessage::GameOver>(this, &GroundZone::GameOver);
    StartRoutine(TimeToLifeRoutine(ttl));
}

Routine GroundZone::TimeToLifeRoutine(float ttl) {
    co_await WaitSeconds(ttl);
    if (!Realtime().IsMasterClient()) co_await UntilMaster();
    Expire();
}

void GroundZone::OnPropsRemove(bool isPlayer) {
    if (isPlayer == _isPlayer) Remove();
}

// A room object is the master's, so elsewhere this does nothing.
void GroundZone::Remove() const {
    Realtime().Destroy(Owner());
}

}  // namespace pipfort
