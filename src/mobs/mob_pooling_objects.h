// The stock of mobs of one path, and the templates that it is made from.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

class Mob;

// Types 1 to 3 come in waves; the others are the bosses.
inline constexpr int kFirstBossType = 4;
inline constexpr int kLastBossType = 9;

struct MobTemplate {
    int mobType;
    Template recipe;
};

struct MobStorageSO {
    static const std::vector<MobTemplate>& MobTemplates();
};

class MobPoolingObjects final : public Component {
public:
    static constexpr int kDefaultStock = 4;

    explicit MobPoolingObjects(Object& owner, int amountOfObjects = kDefaultStock, bool willGrow = true)
        : Component(owner), _amountOfObjects(amountOfObjects), _willGrow(willGrow) {}

    // Adds a stock of every type.
    void Init();
    // An inactive mob of this type, or null.
    Ref<Mob> GetPooledObject(int mobType);
    // A copy of the list, which stays whole while hits kill some mobs and bring others.
    std::vector<Ref<Mob>> ActiveMobs() const;

    // Active or not, in the order of their creation. A kill can make it grow.
    std::vector<Ref<Mob>> pooledMobs;

private:
    void OnEnable() override { Init(); }
    Ref<Mob> AddCopy(const MobTemplate& mobTemplate);

    int _amountOfObjects;
    bool _willGrow;
};

}  // namespace pipfort
