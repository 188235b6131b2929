// The stock of projectiles of a match, one list for each dice type. A projectile is taken by activating it
// and returned by deactivating it.
#pragma once

#include <array>
#include <vector>

#include "battle/dice/dice_type.h"
#include "engine/scene/component.h"

namespace pipfort {

class DiceBullet;

struct BulletStorageSO {
    static Template ForType(DiceType type);
};

class BulletPoolingObjects final : public Component {
public:
    static constexpr int kDefaultStock = 12;

    explicit BulletPoolingObjects(Object& owner, int amountOfObjects = kDefaultStock, bool willGrow = true)
        : Component(owner), _amountOfObjects(amountOfObjects), _willGrow(willGrow) {}

    // Makes the projectiles of these types.
    void Init(const std::vector<DiceType>& types);
    // An inactive projectile; null when there is none and the pool may not grow.
    DiceBullet* GetPooledObject(DiceType type);

private:
    std::vector<Ref<DiceBullet>>& ListOf(DiceType type) {
        return _pooledObjects.at(static_cast<std::size_t>(type));
    }
    DiceBullet& AddCopy(DiceType type);

    std::array<std::vector<Ref<DiceBullet>>, kDiceTypeCount + 1> _pooledObjects;
    int _amountOfObjects;
    bool _willGrow;
};

}  // namespace pipfort
