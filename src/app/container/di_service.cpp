/*
 * Fills the registry that the generated containers read. The dictionary is shared and not copied,
 * so a type added after GenerateContainer is visible to the container too, and a ReleaseAll there
 * empties this registry.
 */
#include "app/container/di_service.h"

#include "engine/base/type_name.h"

namespace pipfort {

void DIService::Add(DependencyObject registration) {
    // Copied first, because the registration is moved from before the type is used again.
    const std::type_index type = registration.serviceType;
    if (!_serviceDictionary->registrations.try_emplace(type, std::move(registration)).second) {
        throw ContainerError("Already exist " + TypeName(type));
    }
    _serviceDictionary->order.push_back(type);
}

void DIService::SetInstance(DependencyObject registration, ServiceInstance instance) {
    const std::type_index type = registration.serviceType;
    // The passed registration counts only for a new type. A known one keeps its lifetime and
    // constructor, and just its instance is replaced.
    if (!_serviceDictionary->registrations.contains(type)) Add(std::move(registration));
    _serviceDictionary->registrations.at(type).implementation = std::move(instance);
}

std::unique_ptr<DIContainer> DIService::GenerateContainer() const {
    return std::make_unique<DIContainer>(_serviceDictionary);
}

}  // namespace pipfort
