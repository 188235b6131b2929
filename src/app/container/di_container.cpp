/*
 * Builds services on demand and controls how long they live. Resolve looks a type up in the shared
 * registry and returns its stored instance, or has Construct run the registered constructor, which
 * calls Resolve again for each dependency, so one request can build a whole tree. _objectGraph
 * follows that recursion to detect cycles. Released instances are disposed and marked dead at
 * once, but are parked in _released until the frame ends, so code still running inside them keeps
 * valid memory.
 */
#include "app/container/di_container.h"

#include <algorithm>

#include "app/bus/event_controller.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/frame.h"

namespace pipfort {
namespace {

void Dispose(const ServiceInstance& instance) {
    // The pointer is null for a class that does not derive from IDisposable, so such a service can
    // be built and used, but releasing it throws.
    if (!instance.disposable)
        throw ContainerError(TypeName(*instance.actualType) + " does not implement IDisposable");
    instance.disposable->Dispose();
}

}  // namespace

DIContainer::DIContainer(std::shared_ptr<ServiceDictionary> serviceDictionary)
    : _serviceDictionary(std::move(serviceDictionary)) {
    OnFramePhase(FramePhase::End).Subscribe(this, &DIContainer::FreeReleased);
}

ServiceInstance DIContainer::Resolve(std::type_index type) {
    const auto found = _serviceDictionary->registrations.find(type);
    if (found == _serviceDictionary->registrations.end()) {
        throw ContainerError(fmt::format("Service of type {} is not found", TypeName(type)));
    }
    DependencyObject& registration = found->second;
    // Tested before the abstract check, because an instance registered under an interface has an
    // abstract implementation type and must still resolve.
    if (registration.implementation.service) return registration.implementation;

    const std::string name = TypeName(registration.implementationType);
    if (registration.isAbstract)
        throw ContainerError("Cannot instantiate abstract classes or interfaces " + name);
    if (!registration.construct) throw ContainerError(name + " has no public constructors ");

    const std::size_t depth = _objectGraph.size();
    try {
        return Construct(registration);
    } catch (const std::exception& failure) {
        // A throw skips the pop in Construct, so each level cuts the graph back to its own depth.
        // If A needs B, B needs C and C throws, the graph shrinks to 2, 1 and then 0 entries as
        // the error passes outward. Stale entries would make the next attempt look circular.
        _objectGraph.erase(_objectGraph.begin() + static_cast<std::ptrdiff_t>(depth), _objectGraph.end());
        Log::Exception(failure, "the construction of " + name);
        throw ContainerError(failure.what());
    }
}

ServiceInstance DIContainer::Construct(DependencyObject& registration) {
    // If A needs B and B needs A, the graph holds A and B when A is asked for again, and the count
    // of 1 throws instead of recursing without end.
    if (std::ranges::count(_objectGraph, registration.implementationType) > 0) {
        throw ContainerError(TypeName(registration.implementationType) + " has circular dependency!");
    }
    _objectGraph.push_back(registration.implementationType);
    ServiceInstance instance = registration.construct(*this);
    // Stored only after the constructor has succeeded, so a failed singleton stays empty and the
    // next Resolve tries again. A transient is not stored, so the container does not dispose it
    // later.
    if (registration.lifeTime == ServiceLifeTime::Singleton) registration.implementation = instance;
    _objectGraph.pop_back();
    return instance;
}

ServiceInstance DIContainer::ResolveAndInject(std::type_index type,
                                              void (ResolveAttribute::*inject)(DIContainer&)) {
    ServiceInstance instance = Resolve(type);
    // The cast yields null for a service without the mark, which is then returned as it is. For a
    // marked one the injection runs at every call, also when the singleton already existed.
    if (auto* marked = dynamic_cast<ResolveAttribute*>(instance.disposable)) (marked->*inject)(*this);
    return instance;
}

void DIContainer::Release(std::type_index type) {
    const auto found = _serviceDictionary->registrations.find(type);
    if (found == _serviceDictionary->registrations.end() || !found->second.implementation.service) return;
    DependencyObject& registration = found->second;
    Dispose(registration.implementation);
    EventController::CheckSubscriber(*registration.implementation.disposable);
    registration.implementation.disposable->MarkDead();
    // Emptying the registration lets the next Resolve build a new instance where a constructor is
    // registered.
    _released.push_back(std::exchange(registration.implementation, {}));
}

void DIContainer::ReleaseAll() {
    // All are disposed before any is let go, so that a Dispose that asks for a service does not build it
    // anew.
    std::vector<ServiceInstance> disposed;
    for (const std::type_index type : _serviceDictionary->order) {
        const ServiceInstance instance = _serviceDictionary->registrations.at(type).implementation;
        if (!instance.service) continue;
        Dispose(instance);
        disposed.push_back(instance);
    }
    for (const ServiceInstance& instance : disposed) instance.disposable->MarkDead();
    // The registry is emptied only after the instances are parked here, since it may hold their
    // last references. Afterwards Resolve finds no type at all.
    _released.insert(_released.end(), disposed.begin(), disposed.end());
    *_serviceDictionary = {};
    _objectGraph.clear();
}

void DIContainer::FreeReleased() {
    // The list is moved to a local that dies at the closing brace, so a destructor that releases
    // another service adds to a fresh list and not to the one being destroyed.
    const auto released = std::exchange(_released, {});
}

}  // namespace pipfort
