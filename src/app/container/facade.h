// Base of the static facades through which scene components reach the services. Each operation resolves its
// service anew, so a view always talks to the one that is alive at that moment.
#pragma once

#include "app/container/service_provider.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace pipfort {

template <class Self>
class Facade : public IDisposable {
public:
    using Dependencies = Inject<IServiceProvider>;

    explicit Facade(IServiceProvider& serviceProvider) : _serviceProvider(serviceProvider) {
        Current() = this;
    }

    // Null before start-up and after shutdown.
    static Self* Instance() { return static_cast<Self*>(Current().Get()); }

    void Dispose() override {
        Current() = nullptr;
        Log::Error("{} is disposed", TypeName(typeid(Self)));
    }

protected:
    template <class T>
    static std::shared_ptr<T> Service() {
        return Current()->_serviceProvider.template GetService<T>();
    }

private:
    static Ref<Facade>& Current() {
        static Ref<Facade> current;
        return current;
    }

    IServiceProvider& _serviceProvider;
};

}  // namespace pipfort
