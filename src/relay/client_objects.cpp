// The client's networked objects: making them, finding them by id and removing them.

#include "engine/base/log.h"
#include "relay/client.h"
#include "relay/link.h"
#include "relay/network_view.h"

namespace pipfort::relay {

void Client::SetPool(std::unique_ptr<ObjectPool> pool) {
    _pool = std::move(pool);
}

Object* Client::Instantiate(const std::string& templateName, Array data) {
    return _room ? Spawn(templateName, std::move(data), false) : nullptr;
}

Object* Client::InstantiateRoomObject(const std::string& templateName, Array data) {
    return IsMasterClient() ? Spawn(templateName, std::move(data), true) : nullptr;
}

bool Client::Destroy(Object& object) {
    NetworkView* view = object.Get<NetworkView>();
    if (!view || view->_client != this || !view->IsMine()) return false;
    _link->Send(wire::Despawn{view->Id()});
    Remove(*view);
    return true;
}

void Client::AttachSceneView(NetworkView& view, std::int32_t number) {
    view._client = this;
    view._origin = {.id = {kNoSeat, number}};
    _views[view.Id()] = view;
}

Object* Client::Spawn(const std::string& templateName, Array data, bool isRoomObject) {
    NetworkView* view = TakeFromPool(templateName, true);
    if (!view) return nullptr;
    Instantiation origin{{_seat, ++_lastSerial}, isRoomObject, Now(), std::move(data)};
    // Sent first, so that whatever the object's own callback sends finds it there.
    _link->Send(wire::Spawn{origin.id, isRoomObject, origin.sentTime, templateName, origin.data});
    return Attach(*view, std::move(origin));
}

NetworkView* Client::TakeFromPool(const std::string& templateName, bool isCreatedLocally) {
    Object* object = _pool ? _pool->Instantiate(templateName, isCreatedLocally) : nullptr;
    if (!object) return nullptr;
    NetworkView& view = object->GetOrAdd<NetworkView>();
    // A pooled object that was put away here alone still has its last identity. If that has become this
    // client's to end, nobody else will, and a rejoining player would get the object back.
    if (view.IsMine()) _link->Send(wire::Despawn{view.Id()});
    Detach(view);
    return &view;
}

Object* Client::Attach(NetworkView& view, Instantiation origin) {
    view._client = this;
    view._isCreatedLocally = origin.id.creator == _seat;
    view._origin = std::move(origin);
    _views[view.Id()] = view;

    const Ref<Object> object = view.Owner();
    object->SetActive(true);
    if (!object) return nullptr;
    for (InstantiateListener* listener : object->GetAll<InstantiateListener>()) {
        if (object) RunGuarded("a network instantiation", [&] { listener->OnRelayInstantiate(view); });
    }
    return object.Get();
}

NetworkView* Client::FindView(ViewId id) const {
    const auto found = _views.find(id);
    return found == _views.end() ? nullptr : found->second.Get();
}

void Client::Detach(NetworkView& view) {
    if (std::exchange(view._client, nullptr)) _views.erase(view.Id());
}

void Client::Remove(NetworkView& view) {
    Detach(view);
    if (_pool && view.IsAlive()) _pool->Destroy(view.Owner());
}

}  // namespace pipfort::relay
