// What every service is, and how it names the services it needs.
//
//     class ShopService final : public IShopService {
//     public:
//         using Dependencies = Inject<IServerService, ICharacterService>;
//         ShopService(IServerService& serverService, ICharacterService& characterService);
//         void Dispose() override;
#pragma once

#include "engine/base/ref.h"

namespace pipfort {

// Disposing is not destruction. A service that the container has released is dead to every handle, routine
// and listener, but its memory stays until the end of the frame.
class IDisposable : public Tracked {
public:
    virtual void Dispose() = 0;
};

// The constructor's parameters, which are resolved from left to right. Leave it out when there are none.
template <class... Services>
struct Inject {};

}  // namespace pipfort
