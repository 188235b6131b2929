// Every service of the program: how it is registered, and when it is built and released.
#pragma once

namespace pipfort {

class DIContainer;
class DIService;

void RegisterServices(DIService& registry, DIContainer& container);

// Constructors subscribe to the bus, so the order of these resolves is the order in which services listen.
void ResolveStartupServices(DIContainer& container);
void ResolveMenuServices(DIContainer& container);
void ResolveBattleServices(DIContainer& container);
void ReleaseBattleServices(DIContainer& container);

}  // namespace pipfort
