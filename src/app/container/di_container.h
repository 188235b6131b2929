// Builds the services of a registry from their constructor parameters, keeps the singletons and releases
// them.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/container/disposable.h"

namespace pipfort {

class DIContainer;

// A fault in the wiring, or a failure of a service's constructor.
class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ServiceLifeTime { Singleton = 0, Transient = 1 };

// An instance, seen as the type it is registered under.
struct ServiceInstance {
    std::shared_ptr<void> service;
    IDisposable* disposable = nullptr;
    const std::type_info* actualType = nullptr;
};

// One registration.
struct DependencyObject {
    std::type_index serviceType;
    std::type_index implementationType;  // The service type itself when no other was given.
    ServiceLifeTime lifeTime = ServiceLifeTime::Singleton;
    bool isAbstract = false;
    // Empty when the implementation cannot be constructed.
    std::function<ServiceInstance(DIContainer&)> construct;
    ServiceInstance implementation;
};

struct ServiceDictionary {
    std::unordered_map<std::type_index, DependencyObject> registrations;
    std::vector<std::type_index> order;
};

// The mark of a service that also takes services after its construction.
class ResolveAttribute {
public:
    virtual ~ResolveAttribute() = default;

    virtual void InjectProperties(DIContainer& /*container*/) {}
    virtual void InjectFields(DIContainer& /*container*/) {}
    virtual void InjectMethods(DIContainer& /*container*/) {}
};

// Main thread only, like the services it builds.
class DIContainer : public Tracked {
public:
    explicit DIContainer(std::shared_ptr<ServiceDictionary> serviceDictionary);

    ServiceInstance Resolve(std::type_index type);
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(Resolve(typeid(T)).service);
    }

    ServiceInstance ResolveProperty(std::type_index type) {
        return ResolveAndInject(type, &ResolveAttribute::InjectProperties);
    }
    ServiceInstance ResolveField(std::type_index type) {
        return ResolveAndInject(type, &ResolveAttribute::InjectFields);
    }
    ServiceInstance ResolveMethod(std::type_index type) {
        return ResolveAndInject(type, &ResolveAttribute::InjectMethods);
    }
    template <class T>
    std::shared_ptr<T> ResolveProperty() {
        return std::static_pointer_cast<T>(ResolveProperty(typeid(T)).service);
    }
    template <class T>
    std::shared_ptr<T> ResolveField() {
        return std::static_pointer_cast<T>(ResolveField(typeid(T)).service);
    }
    template <class T>
    std::shared_ptr<T> ResolveMethod() {
        return std::static_pointer_cast<T>(ResolveMethod(typeid(T)).service);
    }

    void Release(std::type_index type);
    template <class T>
    void Release() {
        Release(typeid(T));
    }
    void ReleaseAll();

private:
    ServiceInstance Construct(DependencyObject& registration);
    ServiceInstance ResolveAndInject(std::type_index type, void (ResolveAttribute::*inject)(DIContainer&));
    void FreeReleased();

    std::shared_ptr<ServiceDictionary> _serviceDictionary;
    // The classes being built at this moment, outermost first.
    std::vector<std::type_index> _objectGraph;
    std::vector<ServiceInstance> _released;
};

}  // namespace pipfort
