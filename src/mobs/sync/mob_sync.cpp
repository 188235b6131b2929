/*
 * Carries mob state from the master to the other client and back after a rejoin. SendSyncMobs
 * describes a pool once, sends the short form as a call and leaves a fuller one in the room.
 * ApplySyncMobs turns the call into targets for the mobs to follow, while RestoreMobsFromRoom sets
 * them straight to the room's state. Both readers go through Apply, which matches mobs by id and
 * so needs them to be in the pool already.
 */
#include "mobs/sync/mob_sync.h"

#include "app/text/string_compress.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "combat/bosses/boss_skill.h"
#include "engine/base/numbers.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"

namespace pipfort {
namespace {

// Keeps the target of a stopped mob slightly ahead of its recorded distance.
constexpr float kSlowestSpeed = 0.01f;

// The room property of a side's pool. It bears the id of the player whose path it is, since "own" and "other"
// change meaning with the master.
std::string RoomKey(bool isPlayer) {
    // In PvE both sides share a single key.
    if (GameController::IsPvE()) return "mobData_PvE";
    if (isPlayer) return "mobData_" + Realtime().LocalPlayer().userId;
    const auto others = Realtime().OtherPlayers();
    return "mobData_" + (others.empty() ? "userID" : others.front()->userId);
}

float Rounded(float value, int decimals) {
    return static_cast<float>(RoundHalfEven(value, decimals));
}

// Needs at least one mob, as the first decides the side. All lists are filled in the same order,
// so one index describes one mob throughout.
MobSyncModel Describe(const std::vector<Ref<Mob>>& mobs) {
    MobSyncModel record;
    // Flipped because the sender's own path is the other side's path for the receiver.
    record.isP = !mobs.front()->isPlayer;
    for (const Ref<Mob>& handle : mobs) {
        const Mob& mob = *handle;
        record.i.push_back(mob.ID);
        record.p.push_back(Rounded(mob.Distance(), 3));
        record.s.push_back(Rounded(mob.splineWalker.speed, 3));
        record.hp.push_back(Rounded(mob.HP(), 0));
        auto& skills = record.bossSkills.emplace_back();
        // A mob without skills still gets an entry, an empty optional, or the indices of the mobs
        // after it would shift.
        if (!mob.bossSkills.empty()) skills.emplace();
        for (const Ref<BossSkill>& skill : mob.bossSkills) {
            skills->push_back(
                {skill->CurrentDelay(), skill->CurrentCooldown(), skill->Casted(), skill->BossId()});
        }
    }
    return record;
}

// Gives each mob that the record lists its hit points and skill timers, and then to `place` with its index.
template <class Place>
void Apply(const MobSyncModel& record, const std::vector<Ref<Mob>>& mobs, const Place& place) {
    for (const Ref<Mob>& mob : mobs) {
        const auto found = std::ranges::find(record.i, mob->ID);
        // A mob the record does not list keeps its state, and a listed id without a mob is passed
        // over.
        if (found == record.i.end()) continue;
        const auto index = static_cast<std::size_t>(found - record.i.begin());
        mob->SetHP(record.hp[index]);
        place(*mob, index);

        const auto& skills = record.bossSkills[index];
        // `skills` is tested first, so an absent list ends the loop before its size is read. The
        // shorter list sets the limit.
        for (std::size_t k = 0; skills && k < std::min(skills->size(), mob->bossSkills.size()); ++k) {
            const BossSkillModel& skill = (*skills)[k];
            mob->bossSkills[k]->RecoverState(skill.delay, skill.cd, skill.casted);
        }
    }
}

void RejoinSyncMobs(const MobPoolingObjects& pool, const std::string& json) {
    const auto record = MobSyncModel::FromJson(json);
    // FromJson accepts a record without effects, as the calls have none, but a rejoin needs them.
    if (!record || !record->mobSyncEffects) return Log::Error("Unreadable mob state in the room");
    const auto mobs = pool.ActiveMobs();
    if (mobs.empty()) return Log::Error("Rejoin error");
    Apply(*record, mobs, [&](Mob& mob, std::size_t index) {
        // Both distances are set, so the mob stands at the recorded place at once instead of
        // following a target.
        mob.finalDistance = mob.splineWalker.currentDistance = record->p[index];
        mob.RecoverState((*record->mobSyncEffects)[index]);
        if (const auto& skills = record->bossSkills[index]) {
            Log::Error("bossSkills count = {}, mobSync count = i - {}, y - {}", mob.bossSkills.size(),
                       record->bossSkills.size(), skills->size());
        }
    });
}

void RestoreSide(bool isPlayer) {
    const auto json = relay::Find<std::string>(Realtime().CurrentRoom()->properties, RoomKey(isPlayer));
    if (json) RejoinSyncMobs(GameSceneManager::Instance()->MobPool(isPlayer), *json);
}

}  // namespace

void SendSyncMobs(const MobPoolingObjects& pool) {
    const auto mobs = pool.ActiveMobs();
    if (mobs.empty()) return;
    MobSyncModel record = Describe(mobs);
    // Packed before the effects are added, which keeps them out of the call; only the room's copy
    // below has them.
    const Bytes call = StringCompress::Zip(record.ToJson());

    auto& effects = record.mobSyncEffects.emplace();
    effects.reserve(mobs.size());
    for (const Ref<Mob>& mob : mobs) effects.push_back(mob->EffectSyncObject());
    relay::Properties properties;
    properties.emplace(RoomKey(mobs.front()->isPlayer), record.ToJson());
    Realtime().SetRoomProperties(std::move(properties));
    GameSceneManager::Instance()->CallSyncMobs(call);
}

void ApplySyncMobs(const std::string& json) {
    const auto record = MobSyncModel::FromJson(json);
    if (!record) return Log::Error("Unreadable mob state");
    const GameSceneManager& view = *GameSceneManager::Instance();
    // The target stands until the next record, so it is where the mob will be half-way to that.
    const float ahead = view.lag + kMobSyncSeconds / 2;
    Apply(*record, view.MobPool(record->isP).ActiveMobs(), [&](Mob& mob, std::size_t index) {
        const float speed = record->s[index];
        // With speed 2, distance 5 and a lag of 0.1 s, `ahead` is 0.2 and the target 5.4. At speed
        // 0 it is 5.002.
        mob.Follow(speed, record->p[index] + (speed > 0 ? speed : kSlowestSpeed) * ahead);
    });
}

void RestoreMobsFromRoom() {
    if (!Realtime().InRoom()) return;
    RestoreSide(true);
    // In PvE the shared key would only yield the same record a second time.
    if (!GameController::IsPvE()) RestoreSide(false);
}

}  // namespace pipfort
