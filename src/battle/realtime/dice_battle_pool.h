// Turns the template names of network instantiations into objects: "mob_SIDE_TYPE" into a pooled mob,
// "dice_NAME" and "skill_NAME" into fresh copies. Any other name, as a peer may send, yields nothing.
#pragma once

#include "relay/object_pool.h"

namespace pipfort {

class DiceBattlePool final : public relay::ObjectPool {
public:
    Object* Instantiate(const std::string& templateName, bool isCreatedLocally) override;
    void Destroy(Object& object) override;
};

}  // namespace pipfort
