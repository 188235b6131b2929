// What the game holds, whether or not it is on the screen.
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/popup.h"
#include "tools/drive/battle_state.h"
#include "tools/drive/command.h"

namespace pipfort::drive {
namespace {

Json OpenPopups() {
    Json names = Json::array();
    for (const Ref<Object>& root : Object::Roots()) {
        const auto* popup = root->Get<Popup>();
        if (popup && popup->GetState() != Popup::State::Made) names.push_back(root->Name());
    }
    return names;
}

void State(HeadlessGame& /*game*/, Arguments& /*arguments*/, Json& answer) {
    answer["scene"] = SceneManager::ActiveScene().name;
    answer["time"] = Time::Now();
    answer["popups"] = OpenPopups();
    AddBattleState(answer);
}

}  // namespace

std::vector<Command> StateCommands() {
    return {{"state", State}};
}

}  // namespace pipfort::drive
