// The shop's presenter: it fills the cells from the tables, the store's prices and the player's rating level.
#pragma once

#include "app/container/disposable.h"

namespace pipfort {

class ICharacterService;
class IIAPService;
class IServerService;
class MenuShop;

class IShopService : public IDisposable {};

class ShopService final : public IShopService {
public:
    using Dependencies = Inject<IServerService, ICharacterService, IIAPService>;
    ShopService(IServerService& serverService, ICharacterService& characterService, IIAPService& iapService);

    void Dispose() override {}

private:
    void OnSceneLoaded(int scene);
    void ShopInit(const MenuShop& shop) const;
    void CurrencyExchangeInit(const MenuShop& shop) const;
    void InitShopChests();

    IServerService& _serverService;
    ICharacterService& _characterService;
    IIAPService& _iapService;
};

}  // namespace pipfort
