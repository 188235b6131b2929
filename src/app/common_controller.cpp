#include "app/common_controller.h"

#include "api/profile/i_character_service.h"

namespace pipfort {

void CommonController::LogicIncVar(const std::string& incName, int treeID) {
    Service<ICharacterService>()->LogicIncVar(incName, treeID);
}

}  // namespace pipfort
