/*
 * Looks the menu's scene up afresh on every call and passes the request to one of its widgets, so
 * no pointer to the scene is kept between calls.
 */
#include "menu/main/menu_access.h"

#include "engine/ui/particles.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/main_scene_manager.h"
#include "menu/shop/menu_shop.h"

namespace pipfort {

void LeaveDiceSwitchMode() {
    if (const auto scene = MainSceneManager::Instance()) scene->menuDices->SwitchDiceOFFButton();
}

void AimCurrencyEffectsAtPage(int page) {
    const auto scene = MainSceneManager::Instance();
    if (!scene) return;
    // The two lists are checked separately, so a page that has a counter for one currency only
    // still redirects that effect. The page must not be negative.
    if (page < std::ssize(scene->hardMoneyFields)) scene->gemsAnim->SetTarget(scene->hardMoneyFields[page]);
    if (page < std::ssize(scene->softMoneyFields)) scene->coinsAnim->SetTarget(scene->softMoneyFields[page]);
}

void OpenShopAtHardMoney() {
    if (const auto scene = MainSceneManager::Instance()) scene->menuShop->OnHardMoneyClick();
}

void OpenShopAtSoftMoney() {
    if (const auto scene = MainSceneManager::Instance()) scene->menuShop->OnSoftMoneyClick();
}

}  // namespace pipfort
