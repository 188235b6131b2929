// Announces a boss wave, and goes by itself.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/popup_controller.h"

namespace pipfort {

class PopupBossArrive final : public Component {
public:
    using Component::Component;

    void Init(const std::string& bossName, int waveCount, const Sprite& icon);

private:
    Ref<Text> _bossNameText = Find<Text>("BossName");
    Ref<Text> _waveCountText = Find<Text>("WaveCount");
    Ref<Image> _bossImage = Find<Image>("BossImage");
};

class PopupBossArriveService final : public PopupController<IPopupBossArriveService, PopupBossArrive> {
public:
    PopupBossArriveService() : PopupController("PopupBoss") {}

    // The index may come from the other client; an unknown one shows nothing.
    void Show(const Args& args) override;

private:
    void Fill(PopupBossArrive& view, const Args& args) override;
};

}  // namespace pipfort
