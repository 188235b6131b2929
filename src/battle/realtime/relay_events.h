// What the two clients of a match tell each other. Each event is declared once, with its code and the types
// of its payload, for sender and receiver alike:
//
//     relay_event::kStun.Send(mob.ID, seconds, !mob.isPlayer);
//
// Unless noted, a side flag is the one that the receiver sees: the sender negates its own `isPlayer`.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "battle/dice/dice_type.h"
#include "battle/mob_summon_type.h"
#include "battle/records/skill_model.h"
#include "relay/value.h"

namespace pipfort {
namespace relay_payload {

template <class T>
relay::Value Write(const T& value) {
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::same_as<T, std::vector<int>>) {
        return relay::Array(value.begin(), value.end());
    } else {
        return value;
    }
}

std::optional<std::vector<int>> ReadIntegers(const relay::Value& value);

template <class T>
std::optional<T> Read(const relay::Value& value) {
    if constexpr (requires { T::FromJson(""); }) {
        const auto* text = value.Get<std::string>();
        return text ? T::FromJson(*text) : std::nullopt;
    } else if constexpr (std::same_as<T, std::vector<int>>) {
        return ReadIntegers(value);
    } else {
        return value.As<T>();
    }
}

bool HasAudience();
void Send(std::uint8_t code, relay::Value payload);

}  // namespace relay_payload

// Several values travel as an array, and a single one bare unless `isArray` says otherwise.
template <class... Args>
struct RelayEvent {
    std::uint8_t code;
    bool isArray = sizeof...(Args) > 1;

    // Reliably, to the other members of the room.
    void Send(const Args&... arguments) const {
        // Against the bot nobody listens, and some events go out with every hit.
        if (!relay_payload::HasAudience()) return;
        relay::Array values;
        (values.push_back(relay_payload::Write(arguments)), ...);
        if (isArray) {
            relay_payload::Send(code, std::move(values));
        } else {
            relay_payload::Send(code, values.empty() ? relay::Value() : std::move(values.front()));
        }
    }

    // Nothing when a value is missing or of another type. Further elements are not looked at.
    std::optional<std::tuple<Args...>> Decode(const relay::Value& payload) const {
        if (!isArray) return Collect(relay_payload::Read<Args>(payload)...);
        const auto* values = payload.Get<relay::Array>();
        if (!values || values->size() < sizeof...(Args)) return std::nullopt;
        return DecodeArray(*values, std::index_sequence_for<Args...>());
    }

private:
    template <std::size_t... Index>
    static auto DecodeArray([[maybe_unused]] const relay::Array& values, std::index_sequence<Index...>) {
        return Collect(relay_payload::Read<Args>(values[Index])...);
    }
    static std::optional<std::tuple<Args...>> Collect(std::optional<Args>... values) {
        if (!(values && ...)) return std::nullopt;
        return std::tuple<Args...>(std::move(*values)...);
    }
};

namespace relay_event {

inline constexpr RelayEvent<int> kMobDie{0};                  // SP reward
inline constexpr RelayEvent<int, int, bool> kTarget{1};       // slot, mob, side
inline constexpr RelayEvent<int, float, bool> kStun{2};       // mob, seconds, side
inline constexpr RelayEvent<int, int, bool> kCriticalHit{3};  // slot, tower, side
// Level, side as the sender sees it, type, and true.
inline constexpr RelayEvent<int, bool, DiceType, bool> kPowerUp{4};
inline constexpr RelayEvent<SkillModel> kInfect{5};
inline constexpr RelayEvent<NuclearBulletModel> kNuclear{6};
inline constexpr RelayEvent<float, int, int, bool> kTargetPos{7};  // distance, slot, tower, side
inline constexpr RelayEvent<int, bool> kDeath{8};                  // mob, side
inline constexpr RelayEvent<int, int> kSwap{9};                    // target slot, dropped die's slot
inline constexpr RelayEvent<int> kAssassination{10};               // slot on the receiver's board
inline constexpr RelayEvent<bool, int> kPlayerDamage{11};          // side, lives
inline constexpr RelayEvent<SkillModel> kPoison{12};
inline constexpr RelayEvent<SkillModel> kCrack{13};
// Side as the sender sees it, HP multiplier, summon type, mob type, start point; in co-op a 0 follows.
inline constexpr RelayEvent<bool, float, MobSummonType, int, float> kPortal{14};
inline constexpr RelayEvent<bool, float, MobSummonType, int, float, int> kPortalPvE{14};
inline constexpr RelayEvent<TeleportSkillModel> kTeleport{15};
inline constexpr RelayEvent<int, DiceType> kJoker{16};            // slot, the type taken
inline constexpr RelayEvent<int, float, bool> kTornado{17};       // slot, seconds, side
inline constexpr RelayEvent<int, int, bool> kHurricaneStage{18};  // slot, stage, side
inline constexpr RelayEvent<int, DiceType> kSupply{19};           // slot, type
inline constexpr RelayEvent<SkillModel> kVampire{20};
inline constexpr RelayEvent<SkillModel> kButcher{21};
inline constexpr RelayEvent<SkillModel> kBlizzard{22};
inline constexpr RelayEvent<> kGameOver{25};
inline constexpr RelayEvent<int, DiceType> kAssassinPvE{26};  // slot on the receiver's board, type
inline constexpr RelayEvent<SkillModel, int> kSilence{27};    // the die, boss
inline constexpr RelayEvent<int> kRemoveSilence{28, true};    // boss
inline constexpr RelayEvent<SkillModel> kMeteor{29};
inline constexpr RelayEvent<SkillModel> kDispell{30};
inline constexpr RelayEvent<bool> kRemoveSkillProps{31, true};  // side
inline constexpr RelayEvent<SkillModel> kHeal{32};
inline constexpr RelayEvent<SkillModel> kHypnosis{33};
inline constexpr RelayEvent<std::vector<int>> kDegrade{34};  // slots
inline constexpr RelayEvent<SkillModel> kBossSkillUse{35};
inline constexpr RelayEvent<> kMutation{36};
inline constexpr RelayEvent<> kBossWaveStart{37};
inline constexpr RelayEvent<int, int> kBossWavePopup{38};  // wave, boss
inline constexpr RelayEvent<int> kEmote{39};

}  // namespace relay_event
}  // namespace pipfort
