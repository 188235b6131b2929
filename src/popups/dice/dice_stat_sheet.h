// The texts that describe a die, and the gains shown beside its stats. It goes on any object that has the
// items of popups/parts/DiceStatSheet.qml and the texts "DiceTypeText" and "DescText" below it.
#pragma once

#include <array>
#include <string>

#include "battle/dice/dice_stats.h"
#include "engine/ui/text.h"

namespace pipfort {

struct ParloTableTowersTypesItem;

class DiceStatSheet final : public Component {
public:
    enum class Stat { Attack, AttackSpeed, Effect1, Effect2 };

    using Component::Component;

    // The damage shown is that of all the die's pips together.
    void Fill(const DiceStats& stats, const ParloTableTowersTypesItem& typeRow);
    // Shows, beside each stat, by how much `powered` betters the die that was filled in.
    void PreviewPowerUp(const DiceStats& powered);
    void HideGains();
    // The same for the die's next level, in rows of their own. Null hides them.
    void ShowLevelUp(const ParloTableTowersParamsItem* next);

private:
    Object& Row(Stat stat) const;
    // Empty for a gain of 0 or less. For the interval the gain is the seconds saved.
    std::string GainText(Stat stat, float gain) const;
    void ShowGain(Stat stat, float gain);
    void ShowUpgrade(Stat stat, float gain);
    void FillEffect(Stat stat, int number, float value, const std::string& format, const std::string& icon);

    DiceStats _shown;
    std::array<std::string, 4> _postfixes;
};

}  // namespace pipfort
