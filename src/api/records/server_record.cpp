/*
 * Gives the record structs their shared reading and writing back. Read fills the declared fields
 * from a map and notes whether there was one; ConvertToExpandoObject visits the same fields and
 * uses that note to keep a missing list apart from an empty one.
 */
#include "api/records/server_record.h"

#include "api/field_reading.h"
#include "api/records/logic_records.h"
#include "api/records/match_records.h"
#include "api/records/player_records.h"
#include "api/records/reward_records.h"
#include "api/records/social_records.h"

namespace pipfort {
namespace {

// Builds the value by recursion: a vector {3, 7} becomes a new list of two numbers. A nested
// record is copied into its own shared object, so later changes to the field do not reach the map.
template <class T>
Value ToValue(const T& field) {
    if constexpr (ReadsItself<T>) {
        return std::make_shared<T>(field);
    } else if constexpr (kIsVector<T>) {
        const List list = MakeList();
        for (const auto& element : field) list->push_back(ToValue(element));
        return list;
    } else {
        return field;
    }
}

}  // namespace

template <class Self>
void ServerRecord<Self>::Read(const Record& map) {
    _isAbsent = !map;
    if (map) ReadFields(static_cast<Self&>(*this), *map);
}

template <class Self>
Record ServerRecord<Self>::ConvertToExpandoObject() const {
    Record map = MakeRecord();
    Self::VisitFields(static_cast<const Self&>(*this), [&]<class T>(const char* key, const T& field) {
        // An absent ChestReward writes rewards as an empty Value but softMoney as 0. A
        // default-constructed one is not absent and writes an empty list.
        const bool isMissing = _isAbsent && (kIsVector<T> || ReadsItself<T>);
        map->Set(key, isMissing ? Value() : ToValue(field));
    });
    return map;
}

// The template bodies are visible only in this source, so a record without its line here fails to
// link.
template class ServerRecord<BaseReward>;
template class ServerRecord<BlackMarketItem>;
template class ServerRecord<ChatMessage>;
template class ServerRecord<ChestReward>;
template class ServerRecord<ClanChatMessage>;
template class ServerRecord<ClanData>;
template class ServerRecord<ClanInfo>;
template class ServerRecord<ClanSearchField>;
template class ServerRecord<GameFinishUser>;
template class ServerRecord<GameReward>;
template class ServerRecord<GameVariable>;
template class ServerRecord<LeaderboardRecord>;
template class ServerRecord<RoomFinishUser>;
template class ServerRecord<RoomJoinUser>;
template class ServerRecord<TowerItem>;
template class ServerRecord<UserAttribute>;
template class ServerRecord<UserAttributeSetMulti>;
template class ServerRecord<UserBadge>;
template class ServerRecord<UserInfo>;
template class ServerRecord<UserLogicNode>;
template class ServerRecord<UserLogicResult>;
template class ServerRecord<UserLogicTree>;
template class ServerRecord<UserLogicVar>;

}  // namespace pipfort
