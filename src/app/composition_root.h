// Starts the program: builds and wires the services, and tells the bus of scene changes and of the
// application going to the background. It exists once; the copy that a reloaded start scene brings removes
// itself.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace pipfort {

class DIContainer;
class DIService;
struct Scene;

class CompositionRoot : public Component {
public:
    // Set by the server service when the remote configuration names the development backend.
    static inline bool developerMode = false;

    explicit CompositionRoot(Object& owner);
    ~CompositionRoot() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void InitSystem();
    void OnSceneLoaded(const Scene& scene);
    void OnSceneUnloaded(const Scene& scene);

    std::unique_ptr<DIService> _service;
    std::unique_ptr<DIContainer> _container;
};

}  // namespace pipfort
