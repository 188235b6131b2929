// The few widgets of the main menu that services reach from outside it. A reply can arrive in any scene, so
// each of these does nothing while the menu is not loaded.
#pragma once

namespace pipfort {

// Turn to the shop's page and scroll it to where that currency is sold.
void OpenShopAtHardMoney();
void OpenShopAtSoftMoney();

void LeaveDiceSwitchMode();
// Makes the coin and gem effects fly to that page's counters; a page without any changes nothing.
void AimCurrencyEffectsAtPage(int page);

}  // namespace pipfort
