/*
 * Fills the boss window with a localised name, the wave number and an icon, and passes a request
 * on to the base controller only when the boss index has an icon.
 */
#include "popups/battle/popup_boss_arrive_service.h"

#include "app/stored_assets.h"
#include "app/text/localization_controller.h"

namespace pipfort {

void PopupBossArrive::Init(const std::string& bossName, int waveCount, const Sprite& icon) {
    _bossNameText->SetText(bossName);
    _waveCountText->SetText(fmt::to_string(waveCount));
    _bossImage->SetSprite(icon);
}

void PopupBossArriveService::Show(const Args& args) {
    const int bossIndex = args.bossIndex;
    // Fill indexes the icons without a test of its own and relies on this one: with 5 icons, 0 to
    // 4 pass, and -1 and 5 do not.
    if (bossIndex >= 0 && bossIndex < std::ssize(BossIconsStorageSO::BossIcons()))
        PopupController::Show(args);
}

void PopupBossArriveService::Fill(PopupBossArrive& view, const Args& args) {
    const int bossIndex = args.bossIndex;
    view.Init(LocalizationController::GetString(fmt::format("BOSS_NAME_{}", bossIndex)), args.wave,
              BossIconsStorageSO::BossIcons()[bossIndex]);
}

}  // namespace pipfort
