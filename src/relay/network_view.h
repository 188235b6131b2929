// The component that makes an object the same object on every member of a room: its identity, the data it
// was instantiated with, and its remote calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "relay/listener.h"

namespace pipfort::relay {

class Client;
class NetworkView;

enum class Recipients {
    Others,
    // Also this client, where the call runs before it returns.
    All,
};

// A component of a network-instantiated object that wants to hear of it. It is called on every member, with
// the object already active; on the creator that is inside the instantiating call.
class InstantiateListener {
public:
    virtual ~InstantiateListener() = default;
    virtual void OnRelayInstantiate(NetworkView& view) = 0;
};

// How an object came to be.
struct Instantiation {
    ViewId id;
    // A room object belongs to whoever is master; any other to its creator.
    bool isRoomObject = false;
    ServerTime sentTime = 0;
    Array data;
};

// Remote calls go to the view itself (part 0) or to a numbered part of it. Parts cost nothing until they
// are used, so a die gives each pip a number instead of a view of its own:
//     view.Handle("Fire", [this] { Fire(); }, pipNumber);
//     view.Call("Fire", Recipients::All, {}, pipNumber);
class NetworkView : public Component {
public:
    using Component::Component;
    using Part = std::uint8_t;
    // Returns false when the arguments are not the ones it takes.
    using Handler = std::function<bool(const Array& arguments, const MessageInfo& info)>;

    ViewId Id() const { return _origin.id; }
    const Array& Data() const { return _origin.data; }
    ServerTime SentTime() const { return _origin.sentTime; }
    // The local player sent the instantiation, in this stay or before a rejoin.
    bool IsCreatedLocally() const { return _isCreatedLocally; }
    // This client may destroy the object and replace its data.
    bool IsMine() const;

    // Changes the data that a rejoining client gets for this object. The members present are not told.
    bool ReplaceData(Array data);

    // False when nothing was sent or run: outside a room, or on a view without an identity.
    bool Call(std::string_view name, Recipients recipients, Array arguments = {}, Part part = 0);

    // Names the receiver of a remote call, replacing an earlier one. It takes exactly `Args`, optionally
    // followed by the MessageInfo; a call with other arguments is logged and dropped. The receiver is kept as
    // long as the view, so it should capture only what lives on the view's object or beneath it.
    template <typename... Args, typename Receiver>
    void Handle(std::string name, Receiver receiver, Part part = 0) {
        auto handler = [receiver = std::move(receiver)](const Array& arguments, const MessageInfo& info) {
            const auto typed = Unpack<Args...>(arguments);
            if (!typed || arguments.size() != sizeof...(Args)) return false;
            if constexpr (std::is_invocable_v<Receiver, const Args&..., const MessageInfo&>) {
                std::apply([&](const Args&... values) { receiver(values..., info); }, *typed);
            } else {
                std::apply(receiver, *typed);
            }
            return true;
        };
        HandleList(std::move(name), std::move(handler), part);
    }

    // The same for a call whose argument list varies.
    void HandleList(std::string name, Handler handler, Part part = 0);

private:
    friend class Client;

    struct Entry {
        Part part;
        std::string name;
        Handler handler;
    };

    void Run(std::string_view name, Part part, const Array& arguments, const MessageInfo& info);

    // Set while the view has an identity in that client's room.
    Client* _client = nullptr;
    Instantiation _origin;
    bool _isCreatedLocally = false;
    std::vector<Entry> _entries;
};

}  // namespace pipfort::relay
