/*
 * Writes a die's texts and stats into named child objects, and beside the stats what a change
 * would gain. Fill must come first, as it stores the stats and the units that both kinds of gain
 * are measured and written with. PreviewPowerUp then compares the stored stats with a second set
 * and writes to each row's "Gain" text, while ShowLevelUp compares them with a table row and
 * writes to a separate UpgradeInfo. Either way a gain of 0 or less is hidden.
 */
#include "popups/dice/dice_stat_sheet.h"

#include "api/tables/dice_rows.h"
#include "app/stored_assets.h"
#include "app/text/localization_controller.h"
#include "engine/base/numbers.h"
#include "engine/ui/image.h"
#include "menu/main/view_holders.h"

namespace pipfort {
namespace {

using Stat = DiceStatSheet::Stat;

// In the order of Stat, whose values index this array and _postfixes alike.
constexpr std::array kRowNames = {"Attack", "AttackSpeed", "Effect1", "Effect2"};
constexpr const char* kNoValue = "-";

std::size_t Index(Stat stat) {
    return static_cast<std::size_t>(stat);
}

std::string Keyed(std::string_view prefix, int number) {
    return LocalizationController::GetString(fmt::format("DICE_INFO_{}_{}", prefix, number));
}

// Attack is rounded to a whole number and the other stats to two decimals, with halves going to
// the even neighbour: an attack of 12.5 becomes 12.
std::string Number(Stat stat, float value) {
    const int decimals = stat == Stat::Attack ? 0 : 2;
    return FormatDecimal(RoundHalfEven(value, decimals), decimals);
}

// The grade multiplies the damage: 20 at grade 3 gives 60.
float TotalDamage(const DiceStats& stats) {
    return stats.Damage() * static_cast<float>(stats.grade);
}

void Write(const Object& parent, const char* name, const std::string& text) {
    parent.Find(name).GetOrAdd<Text>().SetText(text);
}

}  // namespace

Object& DiceStatSheet::Row(Stat stat) const {
    return Find(kRowNames[Index(stat)]);
}

void DiceStatSheet::Fill(const DiceStats& stats, const ParloTableTowersTypesItem& typeRow) {
    _shown = stats;
    const int id = typeRow.id;
    const std::string rarity = Keyed("RARITY", static_cast<int>(stats.attributes.diceQualityType));
    Write(Owner(), "DiceTypeText", rarity + "\n" + ReplaceAll(Keyed("NAME", id), "\n", " "));
    Write(Owner(), "DescText", Keyed("DESC", id));
    Write(Owner(), "AttackType/Value", Keyed("STAT_TYPE", id));
    Write(Owner(), "Aim/Value", Keyed("AIM", id));

    // Set before the effects are filled, because FillEffect copies this unit for an effect
    // measured in time.
    _postfixes[Index(Stat::AttackSpeed)] = LocalizationController::GetString("ATTACK_SPEED_POSTFIX");
    for (const auto& [stat, value] :
         {std::pair(Stat::Attack, TotalDamage(stats)), std::pair(Stat::AttackSpeed, stats.AttackSpeed())}) {
        Write(Row(stat), "Value", value > 0 ? Number(stat, value) + _postfixes[Index(stat)] : kNoValue);
    }
    FillEffect(Stat::Effect1, 1, stats.Effect1(), typeRow.effect1Format, typeRow.effect1Icon);
    FillEffect(Stat::Effect2, 2, stats.Effect2(), typeRow.effect2Format, typeRow.effect2Icon);
    HideGains();
}

// A value of 0 means that the die has no such effect. The number picks the text key, as in
// STAT_EFFECT1, and the format picks the unit, which is stored so that GainText can write later
// gains in it too.
void DiceStatSheet::FillEffect(Stat stat, int number, float value, const std::string& format,
                               const std::string& icon) {
    std::string& postfix = _postfixes[Index(stat)];
    postfix = format == "time" ? _postfixes[Index(Stat::AttackSpeed)] : format == "percent" ? "%" : "";
    const int id = static_cast<int>(_shown.attributes.diceType);
    const bool exists = value != 0;
    Write(Row(stat), "Name", exists ? Keyed(fmt::format("STAT_EFFECT{}", number), id) : kNoValue);
    Write(Row(stat), "Value", exists ? Number(stat, value) + postfix : kNoValue);
    // A cell that could only show dashes is left out, and the template closes the gap.
    Row(stat).SetActive(exists);

    Image& picture = Row(stat).Find("Icon").GetOrAdd<Image>();
    const Sprite sprite = DiceEffectIconsStorageSO::ForName(icon);
    if (exists && !sprite) return;
    picture.SetSprite(sprite);
    picture.SetActive(exists);
}

void DiceStatSheet::PreviewPowerUp(const DiceStats& powered) {
    // Rounded before it is tested, so that a gain too small for two decimals, such as 0.004,
    // becomes 0 and is hidden. An effect that is 0 after the power-up shows no gain.
    const auto effectGain = [](float before, float after) {
        return after == 0 ? 0 : static_cast<float>(RoundHalfEven(after - before, 2));
    };
    ShowGain(Stat::Attack, TotalDamage(powered) - TotalDamage(_shown));
    // The operands are swapped because a shorter interval is the better one: from 1.25 to 1 is a
    // gain of 0.25, which GainText writes with a minus.
    ShowGain(Stat::AttackSpeed, _shown.AttackSpeed() - powered.AttackSpeed());
    ShowGain(Stat::Effect1, effectGain(_shown.Effect1(), powered.Effect1()));
    ShowGain(Stat::Effect2, effectGain(_shown.Effect2(), powered.Effect2()));
}

void DiceStatSheet::ShowLevelUp(const ParloTableTowersParamsItem* next) {
    // An effect that the die lacks now shows no gain, whatever the next level's row holds for it.
    const auto effectGain = [](float now, float then) { return now == 0 ? 0 : then - now; };
    ShowUpgrade(Stat::Attack, next ? next->attackBase - _shown.Damage() : 0);
    ShowUpgrade(Stat::AttackSpeed, next ? _shown.AttackSpeed() - next->speedBase : 0);
    ShowUpgrade(Stat::Effect1, next ? effectGain(_shown.Effect1(), next->effect1Base) : 0);
    ShowUpgrade(Stat::Effect2, next ? effectGain(_shown.Effect2(), next->effect2Base) : 0);
}

std::string DiceStatSheet::GainText(Stat stat, float gain) const {
    if (gain <= 0) return {};
    return (stat == Stat::AttackSpeed ? "-" : "+") + Number(stat, gain) + _postfixes[Index(stat)];
}

void DiceStatSheet::ShowGain(Stat stat, float gain) {
    Row(stat).Find("Gain").SetActive(gain > 0);
    Write(Row(stat), "Gain", GainText(stat, gain));
}

// The row gets its UpgradeInfo on the first call, and later calls find and reuse it.
void DiceStatSheet::ShowUpgrade(Stat stat, float gain) {
    const UpgradeInfo* info = Row(stat).Get<UpgradeInfo>();
    if (!info) info = &Row(stat).Add<UpgradeInfo>(kRowNames[Index(stat)]);
    info->upgrade->SetActive(gain > 0);
    info->upgradeText->SetText(GainText(stat, gain));
}

// Clears the preview texts only; the level-up gains change through ShowLevelUp alone.
void DiceStatSheet::HideGains() {
    for (const Stat stat : {Stat::Attack, Stat::AttackSpeed, Stat::Effect1, Stat::Effect2}) ShowGain(stat, 0);
}

}  // namespace pipfort
