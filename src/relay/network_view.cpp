/*
 * Decides whether this client may act on a networked object and carries the object's remote calls.
 * Call stamps a call, sends it and may run it here, while one from another member reaches Run
 * through the client's receiver. Run looks for the handler that HandleList stored.
 */
#include "relay/network_view.h"

#include <algorithm>

#include "engine/base/log.h"
#include "relay/client.h"
#include "relay/link.h"

namespace pipfort::relay {

bool NetworkView::IsMine() const {
    if (!_client || !_client->InRoom()) return false;
    // A room object changes hands with the master role; any other stays with the client that
    // created it.
    return _origin.isRoomObject ? _client->IsMasterClient() : _isCreatedLocally;
}

bool NetworkView::ReplaceData(Array data) {
    if (!IsMine()) return false;
    _origin.data = std::move(data);
    _client->_link->Send(wire::ReplaceData{Id(), _origin.data});
    return true;
}

bool NetworkView::Call(std::string_view name, Recipients recipients, Array arguments, Part part) {
    if (!_client || !_client->InRoom()) return false;
    const MessageInfo info{_client->_seat, _client->Now()};
    const wire::Message message =
        wire::Call{info.sender, info.sentTime, Id(), part, std::string(name), std::move(arguments)};
    // Nothing keeps a call, so alone in the room (as against the bot) it need not travel.
    if (_client->_room->players.size() > 1) _client->_link->Send(message);
    // The arguments were moved into the message, so the local run reads them back from there.
    if (recipients == Recipients::All) Run(name, part, std::get<wire::Call>(message).arguments, info);
    return true;
}

void NetworkView::HandleList(std::string name, Handler handler, Part part) {
    // Registering a name and part again replaces the handler, so Run finds at most one.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.part == part && entry.name == name; });
    _entries.push_back({part, std::move(name), std::move(handler)});
}

void NetworkView::Run(std::string_view name, Part part, const Array& arguments, const MessageInfo& info) {
    const auto entry = std::ranges::find_if(
        _entries, [&](const Entry& other) { return other.part == part && other.name == name; });
    // A call without a handler is dropped silently.
    if (entry == _entries.end()) return;
    // A copy, since the receiver may register others.
    const Handler handler = entry->handler;
    RunGuarded("a remote call", [&] {
        if (!handler(arguments, info)) Log::Error("[Relay] The remote call {} has the wrong arguments", name);
    });
}

}  // namespace pipfort::relay
