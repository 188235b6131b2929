#include "popups/battle/popup_boss_arrive_service.h"

#include "app/stored_assets.h"
#include "app/text/localization_controller.h"

namespace pipfort {

void PopupBossArrive::Init(const std::string& bossName, int waveCount, const Sprite& icon) {
    _bossNameText->SetText(bossName);
    _waveCountText->SetText(fmt::to_string(waveCount));
    _bossImage->SetSprite(icon);
}

void PopupBossArriveService::ShowPopup(const PopupArgs& args) {
    const int bossIndex = args.At<int>(1);
    if (bossIndex >= 0 && bossIndex < std::ssize(BossIconsStorageSO::BossIcons()))
        PopupController::ShowPopup(args);
}

void PopupBossArriveService::Fill(PopupBossArrive& view, const PopupArgs& args) {
    const int bossIndex = args.At<int>(1);
    view.Init(LocalizationController::GetString(fmt::format("BOSS_NAME_{}", bossIndex)), args.At<int>(0),
              BossIconsStorageSO::BossIcons()[bossIndex]);
}

}  // namespace pipfort
