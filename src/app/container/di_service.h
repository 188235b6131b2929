// The registry: which class stands behind each service type, and for how long.
#pragma once

#include <tuple>
#include <type_traits>

#include "app/container/di_container.h"

namespace pipfort {

class DIService {
public:
    template <class Service, class Implementation = Service>
    void Register(ServiceLifeTime lifeTime = ServiceLifeTime::Singleton) {
        DependencyObject registration{typeid(Service), typeid(Implementation), lifeTime,
                                      std::is_abstract_v<Implementation>};
        if constexpr (requires { typename Implementation::Dependencies; }) {
            registration.construct =
                Constructor<Service, Implementation>(typename Implementation::Dependencies{});
        } else if constexpr (std::is_default_constructible_v<Implementation>) {
            registration.construct = Constructor<Service, Implementation>(Inject<>{});
        }
        Add(std::move(registration));
    }

    // Replaces the instance when the type is registered already.
    template <class Service, class Implementation>
    void RegisterInstance(std::shared_ptr<Implementation> instance) {
        SetInstance(
            {typeid(Service), typeid(Service), ServiceLifeTime::Singleton, std::is_abstract_v<Service>},
            Describe<Service>(std::move(instance)));
    }

    std::unique_ptr<DIContainer> GenerateContainer() const;

private:
    // Holds a service's dependencies, so that they are freed after what refers to them.
    template <class... Needed>
    struct DeleteBefore {
        std::tuple<std::shared_ptr<Needed>...> needed;

        void operator()(const auto* service) const { delete service; }
    };

    template <class Service, class Implementation>
    static ServiceInstance Describe(std::shared_ptr<Implementation> instance) {
        IDisposable* disposable = nullptr;
        if constexpr (std::is_base_of_v<IDisposable, Implementation>) disposable = instance.get();
        return {std::shared_ptr<Service>(std::move(instance)), disposable, &typeid(Implementation)};
    }

    template <class Service, class Implementation, class... Needed>
    static auto Constructor(Inject<Needed...> /*dependencies*/) {
        return []([[maybe_unused]] DIContainer& container) {
            // Braces, because only they promise left-to-right order, and that order is the order of bus
            // listeners.
            const std::tuple<std::shared_ptr<Needed>...> needed{container.Resolve<Needed>()...};
            auto* built =
                std::apply([](const auto&... each) { return new Implementation(*each...); }, needed);
            return Describe<Service>(std::shared_ptr<Implementation>(built, DeleteBefore<Needed...>{needed}));
        };
    }

    void Add(DependencyObject registration);
    void SetInstance(DependencyObject registration, ServiceInstance instance);

    std::shared_ptr<ServiceDictionary> _serviceDictionary = std::make_shared<ServiceDictionary>();
};

}  // namespace pipfort
