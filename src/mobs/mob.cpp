#include "mobs/mob.h"

#include "api/tables/mob_rows.h"
#include "app/routines/routine_controller.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "engine/base/numbers.h"
#include "engine/motion/contacts.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/progress_bar.h"
#include "mobs/slot_lanes.h"

namespace pipfort {
namespace {

constexpr std::size_t kWaveMobDataSize = 4;
constexpr int kWavesPerRewardStep = 10;
// The share of the gap to the synced distance that the other client closes in a second.
constexpr float kSyncEasing = 0.5f;
// For how long a sync proves that the master still has the mob.
constexpr float kVouchedSeconds = 0.6f;
constexpr float kResetSeconds = 1;
// Ten new numbers a second can still be read.
constexpr double kHpLabelSeconds = 0.1;
// The body is a little smaller than the picture, whose corners are empty.
constexpr float kRadiusPerSize = 0.38f / kCanvasUnitsPerWorldUnit;
// The label's plate, in canvas units: its middle below the mob's, from its size and from a fixed part; its
// height; a digit's width, and what the plate adds to the digits.
constexpr float kHpLabelDrop = 0.38f;
constexpr float kHpLabelRaise = 2;
constexpr float kHpLabelHeight = 32;
constexpr float kHpDigitWidth = 18;
constexpr float kHpLabelPadding = 14;
// The upper half of its picture, by shares of its size, as wide as the body: it hides the label of a mob
// close behind it on a lane that runs down, and it stays clear of the labels of mobs beside it.
constexpr float kPictureHalfWidth = 0.38f;
constexpr float kPictureBottom = 0.12f;
constexpr float kPictureTop = 0.5f;
constexpr float kFullLives = 3;
constexpr int kBossDamageAtFullLives = 2;

}  // namespace

Mob::Mob(Object& owner, int type, MobRarityType rarity, float size)
    : Component(owner),
      mobType(type),
      size(size),
      splineWalker(owner.Add<SplineWalker>()),
      mobRarityType(rarity),
      _mobEffects(owner.Add<MobEffects>(*this, owner.Add<Body>(size * kRadiusPerSize))),
      _templateRarity(rarity) {}

void Mob::OnRelayInstantiate(relay::NetworkView& view) {
    ID = 0;
    if (!SetUpFrom(view)) Log::Error("Unreadable data for a mob of type {}", mobType);
    // Whatever kept it from being set up, it must not stand about on the field.
    if (ID == 0) SetActive(false);
}

// The side is the sender's, who was the master then and need not be now.
bool Mob::SetUpFrom(const relay::NetworkView& view) {
    const auto common = relay::Unpack<bool, bool, int, int>(view.Data());
    if (!common) return false;
    const auto [isSenders, laid, id, wave] = *common;
    if (id < 1 || wave < 1) return false;
    const bool side = isSenders == view.IsCreatedLocally();
    if (view.Data().size() == kWaveMobDataSize) {
        GameController::MobInit(side, laid, id, wave, *this);
        return true;
    }

    const auto summon = relay::Unpack<bool, bool, int, int, MobSummonType, float, float, float>(view.Data());
    if (!summon) return false;
    const MobSummonType type = std::get<MobSummonType>(*summon);
    if (type < MobSummonType::DEFAULT || type > MobSummonType::COBRA) return false;
    GameController::CustomMobInit(side, id, wave, *this, type, std::get<5>(*summon), std::get<6>(*summon),
                                  std::get<7>(*summon));
    return true;
}

void Mob::Init(int lane, int id, int wave, bool laid, std::shared_ptr<const ParloTableEnemiesItem> row,
               MobSummonType summonType, float specialMod, float startPoint, float absHp) {
    if (_isPaused || _isGameOver) return;
    ID = id;
    waveCount = wave;
    isLaid = laid;
    isPlayer = lane % 2 == 0;
    mobSummonType = summonType;
    skillCastSpeedMod = 1;
    _mobAttributes = std::move(row);
    TakeStats(specialMod, absHp);
    Owner().SetName(fmt::to_string(id));
    Owner().Set("thrown", laid);
    ShowHP(true);

    const bool isSummon = summonType != MobSummonType::DEFAULT;
    const SplinePosition& marker = *SlotLanes::Instance()->GridPositions.at(lane);
    splineWalker.spline = marker.spline;
    splineWalker.speed = 0;
    splineWalker.currentDistance = isSummon ? startPoint : marker.currentDistance;
    splineWalker.ExecutePositioning();

    _mobEffects.Init();
    if (summonType == MobSummonType::PORTAL) _mobEffects.PortalEffect();
    if (summonType == MobSummonType::COBRA) _mobEffects.SummonEffect();
    if (isSummon) _mobEffects.PortalShowEffect();
}

void Mob::TakeStats(float specialMod, float absHp) {
    const ParloTableEnemiesItem& row = *_mobAttributes;
    speed = row.speed;
    canBeLaid = row.isLaid == 1;
    mobRarityType = row.isBoss > 0 ? MobRarityType::miniBoss : _templateRarity;

    const double hp = mobSummonType == MobSummonType::COBRA ? absHp : RoundHalfEven(StartHp());
    SetHP(static_cast<float>(RoundHalfEven(hp / 10) * 10));
    const int rewardSteps = (waveCount - 1) / kWavesPerRewardStep;
    spReward = RoundToInt(row.manaReward + static_cast<double>(row.manaRewardGrow) * rewardSteps);

    // A portal sends the partner a prize, and the opponent a problem.
    if (mobSummonType != MobSummonType::PORTAL) return;
    if (GameController::IsPvE()) {
        spReward = RoundToInt(static_cast<float>(spReward) * specialMod);
    } else {
        SetHP(_hp * specialMod);
    }
}

float Mob::StartHp() const {
    const ParloTableEnemiesItem& row = *_mobAttributes;
    return std::pow(row.hpBase + row.hpGrow * static_cast<float>(waveCount - 1), row.hpPow);
}

// Heals have no limit, but the sync needs a number.
void Mob::SetHP(float hp) {
    _hp = hp > 0 ? std::min(hp, std::numeric_limits<float>::max()) : 0;
}

// A number that changes every frame cannot be read, and under heavy fire laying out a hundred labels is a
// good share of a frame: a new number shows at once after a quiet spell, and then at most every so often.
void Mob::ShowHP(bool isDue) {
    const int hp = RoundToInt(_hp);
    if (!_isHpLabelShown || hp == _shownHp || (!isDue && Time::Now() < _hpShownAt + kHpLabelSeconds)) return;
    _shownHp = hp;
    _hpShownAt = Time::Now();
    const std::string text = fmt::to_string(hp);
    _shownHpDigits = static_cast<int>(text.size());
    Owner().Set("hp", text);
}

Rect Mob::HpLabelArea(Vec2 at) const {
    const Vec2 middle = at + Vec2{0, kHpLabelRaise - kHpLabelDrop * size};
    const float width = kHpDigitWidth * static_cast<float>(_shownHpDigits) + kHpLabelPadding;
    const Vec2 half = Vec2{width, kHpLabelHeight} / 2;
    return {middle - half, middle + half};
}

Rect Mob::PictureArea(Vec2 at) const {
    return {at + Vec2{-kPictureHalfWidth, kPictureBottom} * size,
            at + Vec2{kPictureHalfWidth, kPictureTop} * size};
}

void Mob::ShowHpLabel(bool shown) {
    if (std::exchange(_isHpLabelShown, shown) == shown) return;
    Owner().Set("hpShown", shown);
    ShowHP(true);
}

void Mob::Update() {
    ShowHP();
    if (_isPaused || _isGameOver) {
        splineWalker.speed = 0;
        return;
    }
    _vouchedSeconds -= Time::Delta();
    Walk();
    if (Progress() >= kMobArrivalProgress) Arrive();
}

void Mob::Walk() {
    const bool isInPlay = Progress() >= kMobInPlayProgress;
    if (isInPlay) isUsing = true;
    if (!isInPlay || Realtime().IsMasterClient()) {
        splineWalker.speed = speed * _mobEffects.SpeedFactor() * skillCastSpeedMod;
    } else {
        splineWalker.currentDistance = Lerp(Distance(), finalDistance, Time::Delta() * kSyncEasing);
        splineWalker.speed = speed;
    }
}

void Mob::Follow(float syncedSpeed, float distance) {
    speed = syncedSpeed;
    finalDistance = distance;
    _vouchedSeconds = kVouchedSeconds;
}

// The other client runs a little ahead, and on the master the mob may yet be stopped or sent back to the
// gate.
void Mob::AwaitMastersWord() {
    if (_vouchedSeconds <= 0) return SetActive(false);
    splineWalker.currentDistance = std::min(Distance(), splineWalker.spline->TotalLength());
}

void Mob::Arrive() {
    if (!Realtime().IsMasterClient()) return AwaitMastersWord();
    Despawn();
    GameController::GameMobDone(isPlayer, IsBoss());
    const GameSceneManager& view = *GameSceneManager::Instance();
    const bool hasAllLives = (isPlayer ? view.hpUser : view.hpOpponent)->Value() == kFullLives;
    GameController::OnPlayerDamage(isPlayer, IsBoss() && hasAllLives ? kBossDamageAtFullLives : 1);
    if (HoldsBossWave()) EventController::Invoke<EventMessage::OnBossKilled>(isPlayer);
}

void Mob::Despawn() {
    Realtime().Destroy(Owner());
    SetActive(false);
}

// A copy that never left the gate is free at once, and must not be reset in its next life.
void Mob::OnEnable() {
    StopIfAny(_reset);
}

void Mob::OnDisable() {
    if (std::exchange(_justCreated, false) || SceneManager::IsUnloading()) return;
    _reset = RoutineController::StartRoutine(OnDisableRoutine());
}

Routine Mob::OnDisableRoutine() {
    co_await NextFrame();
    speed = 0;
    splineWalker.speed = 0;
    ID = 0;
    co_await WaitSeconds(kResetSeconds);
    finalDistance = kRestDistance;
    isUsing = false;
    splineWalker.currentDistance = kRestDistance;
}

}  // namespace pipfort
