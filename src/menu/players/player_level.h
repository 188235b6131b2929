// A player's rating level as a medal and in words, which follow the language (PlayerLevel.qml).
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pipfort {

class PlayerLevel final : public Component {
public:
    explicit PlayerLevel(Object& owner);

    void Show(int level);

private:
    void ShowWords();

    Ref<Image> _levelMedal = Find<Image>("LevelMedal");
    Ref<Text> _levelText = Find<Text>("LevelText");
    int _level = 1;
};

}  // namespace pipfort
