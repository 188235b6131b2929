// The two handles through which facades and a few services reach the container.
#pragma once

#include "app/container/di_container.h"

namespace pipfort {

class IServiceProvider : public IDisposable {
public:
    template <class T>
    std::shared_ptr<T> GetService() {
        return std::static_pointer_cast<T>(Locate(typeid(T)));
    }

private:
    virtual std::shared_ptr<void> Locate(std::type_index type) = 0;
};

class ServiceProvider final : public IServiceProvider {
public:
    explicit ServiceProvider(DIContainer& container) : _container(container) {}

    void Dispose() override {}

private:
    std::shared_ptr<void> Locate(std::type_index type) override { return _container.Resolve(type).service; }

    DIContainer& _container;
};

// Resolves T at each call. A transient service belongs to the caller, and lives while the caller keeps it.
template <class T>
class LazyService final : public IDisposable {
public:
    explicit LazyService(DIContainer& container) : _container(container) {}

    std::shared_ptr<T> GetService() const { return _container.Resolve<T>(); }
    void Dispose() override {}

private:
    DIContainer& _container;
};

}  // namespace pipfort
