/*
 * Ties the named objects of the battle scene to fields and runs the match's clock, drawing order,
 * buttons and mob messages. Construction publishes the instance and binds field, HUD and tutorial;
 * OnCreate then sets the sorting and joins the relay view to the room. Update works only between
 * the start and the end of a game. Player input leaves through GameController or a popup, while
 * the other client's mob state comes in through SyncMobs, which unpacks it, notes the lag and
 * passes the JSON on.
 */
#include "battle/game_scene_manager.h"

#include <algorithm>
#include <array>
#include <ranges>

#include <fmt/format.h>

#include "api/tables/parlo_tables.h"
#include "app/common_controller.h"
#include "app/composition_root.h"
#include "app/scenes.h"
#include "app/text/string_compress.h"
#include "battle/board/dice_power_up.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "battle/tutorial_guide.h"
#include "combat/projectiles/bullet_pooling_objects.h"
#include "engine/base/numbers.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/toggle.h"
#include "mobs/hp_labels.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/slot_lanes.h"
#include "popups/battle/info_popup.h"
#include "popups/popup_interfaces.h"
#include "relay/network_view.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

// Fixed, so both clients attach the scene's view under the same number and calls find their
// counterpart.
constexpr int kSceneViewNumber = 1;
constexpr const char* kSyncMobsCall = "SyncMobs";
// Above whatever the tutorial lifts over its overlay.
constexpr int kDragOrder = 2;
// One above the dragged die, so a hint stays readable while a die is moved beneath it.
constexpr int kHintOrder = 3;
// What the players read over the field: the other player's plate, the lives and waves, and the buttons.
constexpr std::array kBars{"OpponentPlate",    "OpponentPowerUp0", "OpponentPowerUp1", "OpponentPowerUp2",
                           "OpponentPowerUp3", "OpponentPowerUp4", "OpponentLives",    "PvPClock",
                           "UserLives",        "PvEClock",         "SharedLives",      "ManaPanel",
                           "EmoteButton",      "MuteToggle",       "LeaveButton"};

// A function-local static is built at first use, so it does not depend on the order in which files
// initialise.
Ref<GameSceneManager>& Current() {
    static Ref<GameSceneManager> current;
    return current;
}

void LayRoads(Object& roads, GameMode mode) {
    roads.Set("laneWidth", field::kLaneWidth);
    roads.Set("near", field::LaneCorners(field::LaneIndex(mode, true)));
    roads.Set("far", field::LaneCorners(field::LaneIndex(mode, false)));
}

// The mob that has come furthest is drawn over the others, and its health label is read whole; of two as
// far, the one pooled first. Every frame, so it borrows the mobs instead of holding them, and reads each
// distance once.
void OrderMobs(const MobPoolingObjects& pool) {
    struct Placed {
        float distance;
        std::size_t pooled;
        Mob* mob;
    };
    // Static to keep their memory from frame to frame. They are emptied before use because the
    // pointers of the last call may be stale, and the two pools of a PvP match share them in turn.
    static std::vector<Placed> mobs;
    static std::vector<HpLabel> labels;
    mobs.clear();
    for (std::size_t i = 0; i < pool.pooledMobs.size(); ++i) {
        if (Mob* mob = pool.pooledMobs[i].Get(); mob->IsActive()) mobs.push_back({mob->Distance(), i, mob});
    }
    std::ranges::sort(mobs, [](const Placed& a, const Placed& b) {
        // Falls back to the pool index, so equal distances do not flicker. Mobs 0 and 1 both at
        // distance 4 sort as 1, 0, which puts 0 last and therefore on top.
        return a.distance != b.distance ? a.distance < b.distance : a.pooled > b.pooled;
    });
    for (int i = 0; i < std::ssize(mobs); ++i) {
        Object& mob = mobs[i].mob->Owner();
        // Going upwards, each move shifts only siblings from i on, so the places already filled
        // stay right. The test spares a mob that already stands in its place.
        if (&pool.Owner().Child(i) != &mob) mob.SetSiblingIndex(i);
    }
    // A view, not a copy: it reads the sorted list backwards, so that list must stay unchanged
    // until the labels are shown.
    const auto frontFirst = std::views::reverse(mobs);
    labels.clear();
    for (const Placed& placed : frontFirst) {
        const Mob& mob = *placed.mob;
        const Vec2 at = mob.Owner().Position();
        labels.push_back({mob.HpLabelArea(at), mob.PictureArea(at), mob.IsHpLabelShown()});
    }
    // Gets the labels front first, so the mob furthest along comes before those behind it.
    SpaceHpLabels(labels);
    // Pairs labels with mobs by position alone, so this loop must walk the same order in which the
    // labels were pushed.
    for (std::size_t i = 0; const Placed& placed : frontFirst) placed.mob->ShowHpLabel(labels[i++].shown);
}

}  // namespace

GameSceneManager::GameSceneManager(Object& owner) : Component(owner) {
    // Set before the binding, so that components made during it can already reach the instance.
    Current() = this;
    BindField();
    BindHud();
    BindTutorial();
    relayView = owner.Add<relay::NetworkView>();
    // The handler holds a bare pointer to this object, and the view it hangs on has to be added
    // first.
    relayView->Handle<Bytes>(kSyncMobsCall, std::bind_front(&GameSceneManager::SyncMobs, this));
}

Ref<GameSceneManager> GameSceneManager::Instance() {
    return Current();
}

// Binds the objects of both modes whichever is played; Field, MobPool and Update choose between
// them later.
void GameSceneManager::BindField() {
    PvPField = Find("PvPField");
    PvEField = Find("PvEField");
    LayRoads(Find("PvPRoads"), GameMode::PvP);
    LayRoads(Find("PvERoads"), GameMode::PvE);
    userField = BuildBoard(Find("UserField"), true);
    opponentField = BuildBoard(Find("OpponentField"), false);
    userFieldPvE = BuildBoard(Find("UserFieldPvE"), true);
    opponentFieldPvE = BuildBoard(Find("OpponentFieldPvE"), false);

    Find<SlotLanes>("Lanes");
    skillParent = Find("Skills");
    mobPoolingObjects = Find<MobPoolingObjects>("MobPool");
    opponentPoolingObjects = Find<MobPoolingObjects>("OpponentMobPool");
    mobPoolingObjectsPvE = Find<MobPoolingObjects>("MobPoolPvE");
    bulletPoolingObjects = Find<BulletPoolingObjects>("BulletPool");
    effectParent = Find("Effects");
    // The member bears the name of its class and hides it here, hence the namespace in front of
    // the type.
    InfoPopupPoolingObjects = Find<pipfort::InfoPopupPoolingObjects>("InfoPopupPool");
    dragParent = Find("Dragged");

    timerText = Find<Text>("PvPClock/Timer");
    waveCountText = Find<Text>("PvPClock/Wave");
    timerPvEText = Find<Text>("PvEClock/Timer");
    waveCountPvEText = Find<Text>("PvEClock/Wave");
    hpUser = Find<ProgressBar>("UserLives");
    hpOpponent = Find<ProgressBar>("OpponentLives");
    hpPvE = Find<ProgressBar>("SharedLives");
}

void GameSceneManager::BindHud() {
    for (int i = 0; i < kDeckSize; ++i) {
        // Pushed in deck order, so the index in either list is also the number in the object's
        // name.
        userDicePowerUps.emplace_back(Find(fmt::format("PowerUp{}", i)).Add<DicePowerUp>(true));
        opponentDicePowerUps.emplace_back(Find(fmt::format("OpponentPowerUp{}", i)).Add<DicePowerUp>(false));
    }
    userNameText = Find<Text>("UserPlate/Name");
    userLevelIcon = Find<Image>("UserPlate/Medal");
    userAvatar = Find<Image>("UserPlate/Avatar");
    userPreloader = Find("UserPlate/Preloader");
    opponentNameText = Find<Text>("OpponentPlate/Name");
    opponentLevelIcon = Find<Image>("OpponentPlate/Medal");
    opponentAvatar = Find<Image>("OpponentPlate/Avatar");
    opponentPreloader = Find("OpponentPlate/Preloader");

    spText = Find<Text>("SP");
    priceText = Find<Text>("GetDiceButton/Price");
    muteToggleClick = Find<Toggle>("MuteToggle");
    getDiceButton = Find("GetDiceButton");
    _giveUpButton = Find("LeaveButton");
    Find<Button>("GetDiceButton").SetAction(this, &GameSceneManager::OnGetDiceButtonClick);
    Find<Button>("LeaveButton").SetAction(this, &GameSceneManager::LeaveRoomButton);
    Find<Button>("EmoteButton").SetAction(this, &GameSceneManager::OnEmoteMenuClick);

    for (const char* bar : kBars) _bars.emplace_back(Find(bar));

    DPS = Find<Text>("DebugDPS");
    INFO = Find<Text>("DebugInfo");
    userDiceLevel = Find<Text>("DebugUserDice");
    opponentDiceLevel = Find<Text>("DebugOpponentDice");
}

void GameSceneManager::BindTutorial() {
    tutorialFade = Find<TutorialOverlay>("TutorialFade").Owner();
    totalManaCanvas = Find("ManaPanel");
    upgradePanel = Find("PowerUps");
    tutorialPowerUPAnim = Find("PowerUpHint");
    tutorialMergeAnim = Find("MergeHand");
    tutorialGetDiceText = Find<Text>("GetDiceHint");
    tutorialMergeText = Find<Text>("MergeHint");
}

void GameSceneManager::OnCreate() {
    Find("DebugTexts").SetActive(CompositionRoot::developerMode);
    // Leaving is not offered during the tutorial.
    _giveUpButton->SetActive(!IsTutorial());
    dragParent->SetSortOverride(kDragOrder);
    Find("TutorialHints").SetSortOverride(kHintOrder);
    Realtime().AttachSceneView(*relayView, kSceneViewNumber);
}

// Paired with OnDisable, which clears the list; without that, enabling again would deliver each
// event twice.
void GameSceneManager::OnEnable() {
    _subscriptions.Add<EventMessage::StartGame>(this, &GameSceneManager::StartGame);
    _subscriptions.Add<EventMessage::GameOver>(this, &GameSceneManager::GameOver);
}

void GameSceneManager::OnDisable() {
    _subscriptions.Clear();
}

const DiceSlots& GameSceneManager::Field(bool isPlayer) const {
    if (GameController::IsPvE()) return isPlayer ? userFieldPvE : opponentFieldPvE;
    return isPlayer ? userField : opponentField;
}

// In PvE both sides share one pool and the argument makes no difference.
MobPoolingObjects& GameSceneManager::MobPool(bool isPlayer) const {
    if (GameController::IsPvE()) return *mobPoolingObjectsPvE;
    return isPlayer ? *mobPoolingObjects : *opponentPoolingObjects;
}

void GameSceneManager::Update() {
    // The clock stands still before the start and after the end, and the mobs keep their last
    // order.
    if (!_isGameStarted || _isGameOver) return;
    const bool isPvE = GameController::IsPvE();
    timer += Time::Delta();
    // The text is set once a second, not every frame: going from 12.98 to 13.01 changes 12 to 13
    // and writes it.
    if (const int seconds = TruncateToInt(timer); seconds != _secondsShown) {
        _secondsShown = seconds;
        (isPvE ? timerPvEText : timerText)->SetText(FormatMinutesSeconds(seconds));
    }
    OrderMobs(MobPool(true));
    // Skipped in PvE, where it would sort the shared pool a second time.
    if (!isPvE) OrderMobs(MobPool(false));
}

std::vector<Rect> GameSceneManager::BarAreas() const {
    std::vector<Rect> areas;
    for (const Ref<Object>& bar : _bars) {
        // Bars that are not drawn take up no room, so the result depends on the moment of the
        // call.
        if (bar->IsDrawn()) areas.push_back(bar->Bounds());
    }
    return areas;
}

void GameSceneManager::UpdateInfo(int userSP, int curUserDiceCost, const ParloTables& tables) {
    spText->SetText(fmt::to_string(userSP));
    priceText->SetRichText(fmt::format("<sprite name=Mana>{}", curUserDiceCost));
    // Having exactly the price is enough.
    getDiceButton->Set("affordable", userSP >= curUserDiceCost);
    for (const Ref<DicePowerUp>& button : userDicePowerUps) {
        // With no row for the level the button keeps its present icon state.
        if (const auto row = tables.TowersPowerup.Items().Find(button->powerUpLevel)) {
            // Lit when the level can still rise and the SP covers the row's price: 100 SP against
            // a price of 100 lights it, 99 does not.
            button->SetIcon(button->powerUpLevel < kMaxPowerUpLevel && userSP >= row->price);
        }
    }
}

void GameSceneManager::OnGetDiceButtonClick() {
    // Asks for a grade 1 die for the player, neither free nor summoned, without naming a slot or a
    // type.
    GameController::GetDice(1, nullptr, false, false, DiceType::none, false);
}

void GameSceneManager::LeaveRoomButton() {
    // Once the game is over the button does nothing.
    if (!_isGameOver) CommonController::ShowPopup<IPopupGiveUpService>();
}

void GameSceneManager::OnEmoteMenuClick() {
    CommonController::ShowPopup<IPopupEmotionChooserService>();
}

void GameSceneManager::CallSyncMobs(const Bytes& data) {
    // The bytes must be in the form StringCompress::Unzip reads. The sender is left out, as its
    // own mobs are the source.
    relayView->Call(kSyncMobsCall, relay::Recipients::Others, {data});
}

void GameSceneManager::SyncMobs(const Bytes& data, const relay::MessageInfo& info) {
    std::string json;
    try {
        json = StringCompress::Unzip(data);
    } catch (const std::exception& failure) {
        // A message that cannot be unpacked is logged and dropped; lag and mobs stay as the last
        // good one left them.
        return Log::Error("Unreadable mob state: {}", failure.what());
    }
    const auto milliseconds = static_cast<float>(relay::MillisecondsBetween(info.sentTime, Realtime().Now()));
    // Kept in seconds and never negative, since the two times may come out in either order: -40 ms
    // gives 0.04. Written before the JSON is handed on, so code handling the mobs sees the lag of
    // this very message.
    lag = std::abs(milliseconds) / 1000;
    GameController::GetSyncMobs(json);
}

void GameSceneManager::OnApplicationPause(bool paused) {
    // Coming back from a pause is not reported.
    if (paused)
        AnalyticsTracker::TrackEvent(AnalyticsTracker::APPLICATION_PAUSE, "scene_name", kGameSceneName);
}

}  // namespace pipfort
