/*
 * Turns the battle's records into JSON text and back, and looks up and stores power-up levels. The
 * macro lines at the end supply ToJson and FromJson for the records they name. UserDataModel has a
 * field of type PowerUpLevels, so the mapping for that type has to stand before its line.
 */
#include <algorithm>

#include "api/json_mapper.h"
#include "battle/records/dice_model.h"
#include "battle/records/match_models.h"
#include "battle/records/skill_model.h"
#include "battle/records/user_data_model.h"

namespace pipfort {

// An object whose keys are the names of the dice types.
template <>
struct json_mapper::Mapping<PowerUpLevels> {
    static Json Write(const PowerUpLevels& levels) {
        Json object = Json::object();
        for (const auto& [type, level] : levels) object[std::string(DiceTypeName(type))] = level;
        return object;
    }
    // One unknown type or one level outside 1 to 5 rejects the whole object. Entries before the
    // bad one are already in `levels` when this throws.
    static void Read(const Json& object, PowerUpLevels& levels) {
        if (!object.is_object()) throw Mismatch();
        for (const auto& member : object.items()) {
            const auto type = ParseDiceType(member.key());
            int level = 0;
            Mapping<int>::Read(member.value(), level);
            if (!type || level < 1 || level > kMaxPowerUpLevel) throw Mismatch();
            levels.Set(*type, level);
        }
    }
};

int PowerUpLevels::Level(DiceType type) const {
    const auto found = std::ranges::find(_levels, type, &std::pair<DiceType, int>::first);
    return found == _levels.end() ? 1 : found->second;
}

// Setting fire to 2 and later to 3 leaves one entry, 3, in its first place, so iteration keeps its
// order.
void PowerUpLevels::Set(DiceType type, int level) {
    const auto found = std::ranges::find(_levels, type, &std::pair<DiceType, int>::first);
    if (found == _levels.end()) {
        _levels.emplace_back(type, level);
    } else {
        found->second = level;
    }
}

PIPFORT_DEFINE_JSON_RECORD(DiceModel)
PIPFORT_DEFINE_JSON_RECORD(GameFinishModel)
PIPFORT_DEFINE_JSON_RECORD(MatchSettingsModel)
PIPFORT_DEFINE_JSON_RECORD(NuclearBulletModel)
PIPFORT_DEFINE_JSON_RECORD(RoomDataModel)
PIPFORT_DEFINE_JSON_RECORD(RoomFinishModel)
PIPFORT_DEFINE_JSON_RECORD(SkillModel)
PIPFORT_DEFINE_JSON_RECORD(TeleportSkillModel)
PIPFORT_DEFINE_JSON_RECORD(UserDataModel)

}  // namespace pipfort
