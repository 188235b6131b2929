/*
 * Keeps one list of listeners per message and, beside the lists, a record of subscriptions that
 * the two checks search for what was left behind. Add and Remove update both, while Raise reads
 * just the list. Lists are held by shared pointers, so a listener may subscribe, unsubscribe or
 * raise again in the middle of a raise. A message without listeners has a null list, which the
 * functions here allow for.
 */
#include "app/bus/event_controller.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"

namespace pipfort {
namespace {

using Listener = EventController::Listener;
using Listeners = std::vector<std::shared_ptr<const Listener>>;
using ListenerKey = std::pair<Lifetime, Listener::Identity>;

// What is remembered of a subscription, for taking it away when its owner has forgotten to.
struct WeakDelegate {
    std::shared_ptr<const Listener> listener;
    EventMessage eventMessage;
    const std::type_info* ownerType;
    bool ownerIsComponent;
    // Copied at subscription, because the object may be gone when the log line is written.
    std::string objectName;
};

// Taken from the last enumerator: 93 + 1 = 94 lists. A message added after it must be named here,
// or ListOf throws std::out_of_range.
constexpr std::size_t kMessageCount = static_cast<std::size_t>(EventMessage::OnLanguageChanged) + 1;
constexpr std::size_t kMostArgumentsGuarded = 2;

// A raise holds on to the list it began with, and a change to a list that is being raised is made on a copy.
std::array<std::shared_ptr<Listeners>, kMessageCount> events;
std::map<ListenerKey, WeakDelegate> weakRefCache;

std::shared_ptr<Listeners>& ListOf(EventMessage message) {
    return events.at(static_cast<std::size_t>(message));
}

// During a raise the count is at least 2, the array's pointer and the raise's own, so the change
// goes to a fresh copy. A second change in the same raise then finds a count of 1 and edits that
// copy in place.
Listeners& Editable(std::shared_ptr<Listeners>& list) {
    if (!list) {
        list = std::make_shared<Listeners>();
    } else if (list.use_count() > 1) {
        list = std::make_shared<Listeners>(*list);
    }
    return *list;
}

// An emptied list goes back to null, so the next raise returns at once.
template <class Predicate>
void EraseIf(std::shared_ptr<Listeners>& list, Predicate predicate) {
    if (!list) return;
    std::erase_if(Editable(list), predicate);
    if (list->empty()) list.reset();
}

ListenerKey KeyOf(const Listener& listener) {
    return {listener.owner, listener.identity};
}

auto SameAs(const Listener& listener) {
    return [key = KeyOf(listener)](const auto& other) { return KeyOf(*other) == key; };
}

std::string HandlerText(const Listener& listener) {
    return TypeName(*listener.handlerType);
}

std::string OwnerText(const WeakDelegate& record) {
    const std::string type = TypeName(*record.ownerType);
    return record.ownerIsComponent ? fmt::format("{} ({})", record.objectName, type) : type;
}

// Returns copies, since CheckSubscriber calls Remove for the results, and that erases from the map
// being searched here.
template <class Predicate>
std::vector<WeakDelegate> RecordsWhere(Predicate predicate) {
    std::vector<WeakDelegate> found;
    for (const auto& [key, record] : weakRefCache) {
        if (predicate(record)) found.push_back(record);
    }
    return found;
}

}  // namespace

void EventController::Add(EventMessage message, Listener listener, const Tracked& owner) {
    const auto added = std::make_shared<const Listener>(std::move(listener));
    const auto* component = dynamic_cast<const Component*>(&owner);
    WeakDelegate record{added, message, &typeid(owner), component != nullptr,
                        component ? component->Owner().Name() : ""};

    auto& list = ListOf(message);
    // The same owner and handler may listen to several messages, but to one message just once; a
    // repeat is logged and dropped, and the first stays.
    if (list && std::ranges::any_of(*list, SameAs(*added))) {
        return Log::Error("{} - {} Already exist", OwnerText(record), HandlerText(*added));
    }
    weakRefCache.insert_or_assign(KeyOf(*added), std::move(record));
    Editable(list).push_back(added);
}

void EventController::Remove(EventMessage message, const Listener& listener) {
    auto& list = ListOf(message);
    if (!list) return;
    EraseIf(list, SameAs(listener));
    weakRefCache.erase(KeyOf(listener));
}

void EventController::Raise(EventMessage message, std::size_t argumentCount, const void* packed) {
    // A listener added during this raise is called from the next one on, and one removed during it
    // is still called if its owner lives.
    const std::shared_ptr<const Listeners> list = ListOf(message);
    if (!list) return;

    for (const auto& listener : *list) {
        // Tested at its turn, as an earlier listener may have destroyed this owner.
        if (!listener->owner.IsAlive()) continue;
        try {
            listener->call(packed);
        } catch (const std::exception& failure) {
            if (argumentCount > kMostArgumentsGuarded) throw;
            return Log::Exception(failure, fmt::format("listener {} of event {}", HandlerText(*listener),
                                                       static_cast<int>(message)));
        }
    }
}

void EventController::RemoveAll() {
    events = {};
    weakRefCache.clear();
}

void EventController::CheckSubscriber(const Tracked& owner) {
    const auto isOwners = [life = owner.Life()](const WeakDelegate& record) {
        return record.listener->owner == life;
    };
    for (const WeakDelegate& record : RecordsWhere(isOwners)) {
        Log::Error("Unsubscribed method {}", HandlerText(*record.listener));
        Remove(record.eventMessage, *record.listener);
    }
}

// The first loop just logs, and for components alone. The sweep after it drops the listeners and
// records of all dead owners, components or not.
void EventController::CheckComponentSubscribers() {
    const auto isLeftOver = [](const WeakDelegate& record) {
        return record.ownerIsComponent && !record.listener->owner.IsAlive();
    };
    for (const WeakDelegate& record : RecordsWhere(isLeftOver)) {
        Log::Error("Unsubscribed Method - {}, Object - {}", HandlerText(*record.listener), OwnerText(record));
    }
    // By owner and not by record, since a handler that hears two values has a record for only one of them.
    for (auto& list : events) EraseIf(list, [](const auto& listener) { return !listener->owner.IsAlive(); });
    std::erase_if(weakRefCache, [](const auto& entry) { return !entry.first.first.IsAlive(); });
}

}  // namespace pipfort
