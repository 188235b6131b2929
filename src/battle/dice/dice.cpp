/*
 * Brings a die from its creation data onto a board slot and keeps its stats, pips and slot in step
 * until it is disabled. The room's callback reads the model, finds the deck entry, calls Init and
 * then takes the slot; only a die that got one has the auras worked out again. The stats live in
 * one shared record, into which the effects component writes its modifiers. A static copy also
 * goes through Init, but stops before the summon effect and the subscriptions.
 */
#include "battle/dice/dice.h"

#include <algorithm>
#include <array>

#include "battle/board/dice_power_up.h"
#include "battle/board/dice_slot.h"
#include "battle/board/drag_item.h"
#include "battle/dice/dice_effects.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/records/dice_model.h"
#include "battle/records/user_data_model.h"
#include "combat/dice_loadout.h"
#include "combat/towers/tower.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"

namespace pipfort {
namespace {

// Each further pip starts this much later, so that a new die does not fire in one volley.
constexpr float kPipStaggerSeconds = 0.25f;
constexpr Vec2 kAppearPunch{0.3f, 0.3f};
constexpr float kAppearSeconds = 0.2f;

constexpr std::array kUnbuffable = {DiceType::lava,     DiceType::light,  DiceType::resource,
                                    DiceType::critical, DiceType::killer, DiceType::time};

// Gives nothing for empty data, a first value that is no string, text that does not parse, or a
// grade or power-up above its maximum. Values below 1 pass, since Init raises them to 1.
std::optional<DiceModel> ReadModel(const relay::Array& data) {
    const auto* text = data.empty() ? nullptr : data.front().Get<std::string>();
    const auto model = text ? DiceModel::FromJson(*text) : std::nullopt;
    return model && model->grade <= kMaxDiceGrade && model->powerUp <= kMaxPowerUpLevel ? model
                                                                                        : std::nullopt;
}

// A die that is replayed to a rejoining client bears the level it was made with, which may have risen since.
int CurrentPowerUp(const DiceModel& model, DiceType type, bool isPlayer) {
    // Without a button the model's level stands; a die made at level 2 whose button is now at 4
    // gets 4.
    const Ref<DicePowerUp> button = FindPowerUp(type, isPlayer);
    return std::max(model.powerUp, button ? button->powerUpLevel : 0);
}

const DiceAttributes* FindInDeck(DiceType type, bool isPlayer) {
    const auto& deck = isPlayer ? GameController::UserDeckList() : GameController::OpponentDeckList();
    const auto found = std::ranges::find(deck, type, &DiceAttributes::diceType);
    return found == deck.end() ? nullptr : &*found;
}

}  // namespace

void RaiseAuras() {
    EventController::Invoke<EventMessage::SpeedAura>();
    EventController::Invoke<EventMessage::CriticalChanceAura>();
    EventController::Invoke<EventMessage::KillChanceAura>();
    EventController::Invoke<EventMessage::TimeEffect>();
}

Dice::Dice(Object& owner, DiceType type, bool isStatic) : Component(owner), isStatic(isStatic) {
    _stats->attributes.diceType = type;
    owner.Set("type", std::string(DiceTypeName(type)));
    // The effects keep a reference into _stats, so that record must stay the same object for the
    // die's whole life.
    if (!isStatic) _diceEffects = owner.Add<DiceEffects>(*this, _stats->modifiers);
}

Dice& Dice::CreateStatic(DiceType type, Object& parent) {
    const Template recipe{"Dice", "battle/dice/StaticDie",
                          [type](Object& die) { die.Add<Dice>(type, true); }};
    return *Object::Instantiate(recipe, &parent).Get<Dice>();
}

void Dice::OnRelayInstantiate(relay::NetworkView& view) {
    const auto model = ReadModel(view.Data());
    // A bot's die may be created locally too, but it counts as the opponent's and so takes the
    // opponent's deck and field.
    const bool isOwn = model && !model->isBot && view.IsCreatedLocally();
    const DiceAttributes* entry = model ? FindInDeck(Type(), isOwn) : nullptr;
    if (!model) {
        Log::Error("Unreadable creation data of a {} die", DiceTypeName(Type()));
    } else if (!entry) {
        Log::Error("Not found {}", DiceTypeName(Type()));
    } else {
        const int powerUp = CurrentPowerUp(*model, Type(), isOwn);
        Init(*entry, model->criticalChance, model->grade, powerUp, isOwn, model->isSummoned);
        if (const auto slot = SlotAt(GameSceneManager::Instance()->Field(isOwn), model->pos))
            slot->Place(*this);
    }
    // A die without a slot must neither show nor use its skills.
    if (!diceSlot) return SetActive(false);
    RaiseAuras();
    SetDraggable(isOwn);
}

void Dice::Init(const DiceAttributes& diceAttributes, float critChance, int currentGrade, int powerUp,
                bool isOwn, bool isSummoned) {
    // The record is overwritten in place, because the effects and the holders of Stats() point at
    // it. The old grade is carried over, since SetCurrentGrade below ignores one above the maximum
    // and would otherwise leave none set.
    isPlayer = isOwn;
    *_stats = {.attributes = diceAttributes,
               .modifiers = {},
               .grade = _stats->grade,
               .powerUp = std::max(powerUp, 1),
               .critChanceInited = critChance,
               .isPlayer = isOwn};
    Owner().Set("type", std::string(DiceTypeName(Type())));
    Owner().Set("legendary", diceAttributes.diceQualityType == DiceQualityType::legendary);
    SetCurrentGrade(std::max(currentGrade, 1));
    if (isStatic) return;
    if (isSummoned) SummonEffect();
    Subscribe();
}

void Dice::SetCurrentGrade(int grade) {
    if (grade < 1 || grade > kMaxDiceGrade) return;
    _stats->grade = grade;
    Owner().Set("pips", grade);
    if (!isStatic) ArmPips();
}

void Dice::ArmPips() {
    const auto pips = FindSeries<Object>("Pip", kMaxDiceGrade);
    for (int i = 0; i < kMaxDiceGrade; ++i) {
        Object& pip = *pips[i];
        const bool isUsed = i < CurrentGrade();
        if (isUsed) {
            // A pip keeps its tower once it has one, so a repeated call only renumbers and retimes
            // it. At grade 3 the delays are 0, 0.25 and 0.5 seconds, and the pips from index 3 on
            // are switched off.
            Tower& tower = pip.Get<Tower>() ? *pip.Get<Tower>() : AddTower(pip, Type());
            tower.ID = i;
            tower.attackSpeed = kPipStaggerSeconds * static_cast<float>(i);
        }
        pip.SetActive(isUsed);
    }
}

void Dice::SetGrade(bool state) {
    Owner().Set("showsPips", state);
}

void Dice::OnStart() {
    if (isStatic) return;
    StartAnim();
    EventController::Invoke<EventMessage::SetBulletStartPos>();
}

void Dice::OnDisable() {
    // Handlers go first, so that a disabled die no longer answers events. The slot is vacated only
    // if it still holds this die, since another may have taken it by then.
    _subscriptions.Clear();
    // Also on the other client, which hears of a merge only as two dice that vanish.
    if (!SceneManager::IsUnloading() && diceSlot && diceSlot->dice.Get() == this) diceSlot->Vacate();
}

void Dice::StartAnim() {
    Tween::PunchScale(Owner(), kAppearPunch, kAppearSeconds, 1, 1);
}

void Dice::SetDraggable(bool isDraggable) {
    // A static copy gets a handler only when it is to be dragged; any other must leave taps to its cell.
    if (isDraggable || Owner().Get<DragItem>()) Owner().GetOrAdd<DragItem>().SetDraggable(isDraggable);
}

// The die must stand in a slot. Only the position is rewritten; the power-up level stays as it was
// at creation, which CurrentPowerUp makes up for when a rejoining client reads the data.
void Dice::StoreSlot() {
    auto model = ReadModel(RelayView().Data());
    if (!model) return;
    model->pos = diceSlot->index;
    RelayView().ReplaceData({model->ToJson()});
}

bool Dice::IsAt(int slotIndex) const {
    return diceSlot && diceSlot->index == slotIndex;
}

bool Dice::IsEffectCanBeBuffed() const {
    return std::ranges::find(kUnbuffable, Type()) == kUnbuffable.end();
}

}  // namespace pipfort
