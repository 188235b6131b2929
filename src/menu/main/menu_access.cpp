#include "menu/main/menu_access.h"

#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/main_scene_manager.h"
#include "menu/shop/menu_shop.h"

namespace pipfort {

void ShowPlayerNameInMenu(const std::string& name) {
    if (const auto scene = MainSceneManager::Instance()) scene->menuBattle->userNameText->SetText(name);
}

void ShowPlayerAvatarInMenu(const Sprite& avatar) {
    const auto scene = MainSceneManager::Instance();
    if (!scene) return;
    scene->menuBattle->avatar->SetActive(true);
    scene->menuBattle->avatarPreloader->SetActive(false);
    scene->menuBattle->avatar->SetSprite(avatar);
}

void LeaveDiceSwitchMode() {
    if (const auto scene = MainSceneManager::Instance()) scene->menuDices->SwitchDiceOFFButton();
}

void AimCurrencyEffectsAtPage(int page) {
    const auto scene = MainSceneManager::Instance();
    if (!scene) return;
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
