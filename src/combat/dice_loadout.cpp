/*
 * Turns a dice type into components: a pip gets exactly one tower, and a die at most one skill.
 * The two switches are independent of each other. Solar and hurricane therefore have a tower of
 * their own as well as a skill, light has a skill beside the plain tower, and air has a tower but
 * no skill. A new type that needs both must be entered in both.
 */
#include "combat/dice_loadout.h"

#include "combat/skills/board_skills.h"
#include "combat/skills/dice_elemental_skill.h"
#include "combat/skills/dice_laser_skill.h"
#include "combat/skills/dice_nuclear_skill.h"
#include "combat/skills/timed_skills.h"
#include "combat/towers/shell_towers.h"
#include "combat/towers/shooting_towers.h"

namespace pipfort {

Tower& AddTower(Object& pip, DiceType type) {
    switch (type) {
        case DiceType::air: return pip.Add<AirTower>();
        case DiceType::lava: return pip.Add<LavaTower>();
        case DiceType::landmine: return pip.Add<MineTower>();
        case DiceType::sandswamp: return pip.Add<SandswampTower>();
        case DiceType::barrier: return pip.Add<BarrierTower>();
        case DiceType::solar: return pip.Add<SolarTower>();
        case DiceType::gun: return pip.Add<GunTower>();
        case DiceType::hurricane: return pip.Add<HurricaneTower>();
        // A type without a case still gets a tower, so the returned reference is valid for every
        // type. Fire ends here and has its own class among the projectiles instead.
        default: return pip.Add<Tower>();
    }
}

void AddDiceSkills(Object& die, DiceType type) {
    switch (type) {
        case DiceType::light: die.Add<DiceLightSkill>(); break;
        case DiceType::laser: die.Add<DiceLaserSkill>(); break;
        case DiceType::nuclear: die.Add<DiceNuclearSkill>(); break;
        case DiceType::resource: die.Add<DiceResourceSkill>(); break;
        case DiceType::critical: die.Add<DiceCriticalSkill>(); break;
        case DiceType::tornado: die.Add<DiceTornadoSkill>(); break;
        case DiceType::mechanic: die.Add<DiceMechanicSkillNew>(); break;
        case DiceType::killer: die.Add<DiceKillerSkill>(); break;
        case DiceType::blizzard: die.Add<DiceBlizzardSkill>(); break;
        case DiceType::growth: die.Add<DiceGrowthSkill>(); break;
        case DiceType::solar: die.Add<DiceSolarSkill>(); break;
        case DiceType::elemental: die.Add<DiceElementalSkill>(); break;
        case DiceType::hurricane: die.Add<DiceHurricaneSkill>(); break;
        case DiceType::time: die.Add<DiceTimeSkill>(); break;
        default: break;
    }
}

}  // namespace pipfort
