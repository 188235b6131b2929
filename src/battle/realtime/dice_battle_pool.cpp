#include "battle/realtime/dice_battle_pool.h"

#include "app/stored_assets.h"
#include "battle/game_scene_manager.h"
#include "engine/base/numbers.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"

namespace pipfort {
namespace {

// The side is the sender's view. The sender was the master then, but a rejoining client hears of mobs that an
// earlier master made.
Ref<MobPoolingObjects> PoolOf(const GameSceneManager& view, const std::string& side, bool isCreatedLocally) {
    if (side == "2") return view.mobPoolingObjectsPvE;
    if (side != "0" && side != "1") return nullptr;
    return (side == "0") == isCreatedLocally ? view.mobPoolingObjects : view.opponentPoolingObjects;
}

Object* TakeMob(const Ref<MobPoolingObjects>& pool, const std::string& type) {
    const auto mobType = ParseInt(type);
    const Ref<Mob> mob = pool && mobType ? pool->GetPooledObject(*mobType) : nullptr;
    return mob ? &mob->Owner() : nullptr;
}

const Template* FindDice(const std::string& name) {
    const DiceTemplate* found = DiceStorageSO::ForType(ParseDiceType(name).value_or(DiceType::none));
    return found ? &found->recipe : nullptr;
}

Object* GetInstance(const Template* recipe, Object& parent) {
    return recipe ? &Object::Instantiate(*recipe, &parent, false) : nullptr;
}

}  // namespace

Object* DiceBattlePool::Instantiate(const std::string& templateName, bool isCreatedLocally) {
    const Ref<GameSceneManager> view = GameSceneManager::Instance();
    const std::vector<std::string> parts = Split(templateName, '_');
    if (!view || parts.size() < 2) return nullptr;
    if (parts[0] == "mob" && parts.size() > 2)
        return TakeMob(PoolOf(*view, parts[1], isCreatedLocally), parts[2]);
    if (parts[0] == "skill") return GetInstance(DiceSkillStorageSO::ForName(parts[1]), *view->skillParent);
    // A die moves on to its slot as soon as it has read its data.
    if (parts[0] == "dice") return GetInstance(FindDice(parts[1]), *view->effectParent);
    return nullptr;
}

void DiceBattlePool::Destroy(Object& object) {
    if (object.Get<Mob>()) {
        object.SetActive(false);
    } else {
        object.Destroy();
    }
}

}  // namespace pipfort
