// A list of handlers that one object offers to others. Handlers may subscribe, unsubscribe or destroy the
// event's owner while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace pipfort {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    // The handler is dropped when `owner` dies.
    Id Subscribe(const Tracked* owner, Handler handler) {
        auto entries = Copy();
        entries->push_back({++_lastId, owner ? owner->Life() : Lifetime(), std::move(handler)});
        _entries = std::move(entries);
        return _lastId;
    }
    Id Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }
    template <class Owner, class Base, class... Params>
    Id Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(Id id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    void Unsubscribe(const Tracked* owner) {
        RemoveIf([life = owner->Life()](const Entry& entry) { return entry.owner == life; });
    }
    void Clear() { _entries.reset(); }
    bool IsEmpty() const { return !_entries || _entries->empty(); }

    // Calls the handlers that were subscribed when the raise began, in order. A failure passes to the caller.
    void Raise(Args... args) const {
        const auto entries = _entries;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            if (!entry.owner.HasEnded()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Lifetime owner;
        Handler handler;
    };

    std::shared_ptr<std::vector<Entry>> Copy() const {
        auto entries = std::make_shared<std::vector<Entry>>();
        if (_entries) *entries = *_entries;
        std::erase_if(*entries, [](const Entry& entry) { return entry.owner.HasEnded(); });
        return entries;
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        auto entries = Copy();
        std::erase_if(*entries, predicate);
        _entries = std::move(entries);
    }

    // Replaced, never changed, so that a raise needs no copy.
    std::shared_ptr<const std::vector<Entry>> _entries;
    Id _lastId = 0;
};

}  // namespace pipfort
