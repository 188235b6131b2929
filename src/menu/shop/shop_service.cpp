/*
 * Fills the shop's product, exchange and chest cells. Products and exchange rows are set when the
 * menu loads, since they need only the tables and the store. Chests depend on the player's rating
 * level and are set whenever attributes arrive.
 */
#include "menu/shop/shop_service.h"

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/scenes.h"
#include "menu/main/main_scene_manager.h"
#include "menu/shop/gem_offers.h"
#include "menu/shop/menu_shop.h"
#include "services/startup/i_server_service.h"
#include "services/store/i_iap_service.h"

namespace pipfort {

ShopService::ShopService(IServerService& serverService, ICharacterService& characterService,
                         IIAPService& iapService)
    : _serverService(serverService), _characterService(characterService), _iapService(iapService) {
    EventController::AddListener<EventMessage::OnSceneLoaded>(this, &ShopService::OnSceneLoaded);
    EventController::AddListener<EventMessage::SetAttributes>(this, &ShopService::InitShopChests);
}

void ShopService::OnSceneLoaded(int scene) {
    if (scene != kMainSceneIndex) return;
    const MenuShop& shop = *MainSceneManager::Instance()->menuShop;
    ShopInit(shop);
    CurrencyExchangeInit(shop);
}

void ShopService::ShopInit(const MenuShop& shop) const {
    const auto& products = _serverService.Tables()->Items.Items();
    for (const Ref<ItemShop>& cell : shop.ItemShopList) {
        // Comes first, because both the store's metadata and the table row are looked up by `SKU`.
        cell->SetSKU();
        cell->Init(_iapService.GetProductMetadata(cell->SKU));
        const auto row = products.FirstWhere(
            [&](const ParloTableItemsItem& product) { return product.stringID == cell->SKU; });
        // A product without a row leaves its cell's amount untouched.
        if (row) cell->ShowGems(row->hardMoney);
    }
}

void ShopService::CurrencyExchangeInit(const MenuShop& shop) const {
    int id = 0;
    for (const Ref<CurrencyExchangeItem>& cell : shop.currencyExchangeItems) {
        // The id advances with the cell even when a row is missing, so the second cell keeps row
        // 2. A cell without a row is hidden.
        const auto row = _serverService.Tables()->CurrencyConvert.Items().Find(++id);
        cell->SetActive(row != nullptr);
        if (row) cell->Init(row);
    }
}

void ShopService::InitShopChests() {
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    // Attributes can also arrive while the menu is not there.
    if (!scene) return;
    const auto offers = ShopChestOffers(*_serverService.Tables(), _characterService.AllAttrs()->ratingLevel);
    const auto& cells = scene->menuShop->shopChests;
    // Runs again with each arrival, so a cell hidden at one level can return at another. With two
    // offers for three cells the third is hidden, and the others get numbers 1 and 2.
    for (int i = 0; i < std::ssize(cells); ++i) {
        const bool isOffered = i < std::ssize(offers);
        cells[i]->SetActive(isOffered);
        if (isOffered) cells[i]->Init(*offers[i], i + 1);
    }
}

}  // namespace pipfort
