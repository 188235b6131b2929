// Everything that can be raised on the event bus, and what each value carries. A raise and its listeners must
// agree with the declaration exactly, apart from const and references, or the call does not compile.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/value.h"

namespace pipfort {

class Dice;
enum class DiceType;
struct ChatMessageModel;
struct ChestReward;
struct NuclearBulletModel;
struct PointerEvent;
struct SkillModel;
struct TeleportSkillModel;
template <class T>
class Ref;

enum class EventMessage {
    OnApplicationPause = 0,
    OnApplicationFocus = 1,
    OnPlayerJoined = 2,
    OnSceneLoaded = 3,
    OnSceneUnloaded = 4,
    OnServerResponse = 5,
    OnRoomResponse = 6,
    OnTablesLoaded = 7,
    Disconnect = 8,
    OnMasterClientSwitched = 9,
    OnDisconnect = 10,
    Reconnect = 11,
    OnDragging = 12,
    OnDraggingEnd = 13,
    SendStun = 14,
    SendInfect = 15,
    GameOver = 16,
    SendCriticalHit = 17,
    PowerUp = 18,
    StartGame = 19,
    OnJoinRoomFailed = 20,
    SpeedAura = 21,
    CriticalChanceAura = 22,
    SetAttributes = 23,
    OnGetUserInfo = 24,
    OnRelayLeftRoom = 25,
    OnChestReceived = 26,
    Restore = 27,
    OnBeginDrag = 28,
    OnDiceUpgrade = 29,
    OnValueChange = 30,
    OnSetDiceContainersComplete = 31,
    OnPurchaseSuccess = 32,
    BlockShopButtons = 33,
    Pause = 34,
    SendNuclear = 35,
    SendTargetPos = 36,
    SendDeath = 37,
    SendAssassination = 38,
    KillChanceAura = 39,
    OnGetLogic = 40,
    SendPoison = 41,
    SendCrack = 42,
    SendPortal = 43,
    SendTeleport = 44,
    SendJokerEffect = 45,
    SendTornado = 46,
    SendHurricaneStage = 47,
    SendHurricaneTower = 48,
    SendSupplyEffect = 49,
    SendVampire = 50,
    MechanicAura = 51,
    SendButcher = 52,
    SendBlizzard = 53,
    SendSolarTower = 54,
    SendSolarState = 55,
    SendTimeEffect = 56,
    TimeEffect = 57,
    SendBlizzardEffect = 58,
    Swap = 59,
    OnDragMove = 60,
    SolarSkill = 61,
    FBLoggedIn = 62,
    StopMatchSearching = 63,
    SendAssassinPvE = 64,
    SendSilence = 65,
    DisableSilence = 66,
    RemoveSilence = 67,
    SendMeteor = 68,
    OnDispell = 69,
    RemoveSkillProps = 70,
    SendHeal = 71,
    SendHypnosis = 72,
    SendDegrade = 73,
    BossSkillUse = 74,
    SendMutation = 75,
    OnBossKilled = 76,
    SendBossWaveStart = 77,
    OnNewChatMessage = 78,
    PreSwap = 79,
    OnBossWavePopup = 80,
    SetBulletStartPos = 81,
    RewardAdAvailabilityChange = 82,
    OnRelayJoinedLobby = 83,
    OnRelayJoinedLobbyFailed = 84,
    OnRelayDisconnect = 85,
    OnAvatarChanged = 86,
    OnPvPBusted = 87,
    OnShopButtonClick = 88,
    OnMenuDiceOpened = 89,
    OnOtherPlayerReady = 90,
    OnEmoteReceived = 91,
    OnPlayerDamaged = 92,
    OnLanguageChanged = 93,
};

namespace bus_declaration {

template <class... Args>
struct Carries {
    using Types = std::tuple<Args...>;
    // How a raise hands its arguments to each listener.
    using Packed = std::tuple<const Args&...>;
};

template <EventMessage Message>
using Is = std::integral_constant<EventMessage, Message>;
using enum EventMessage;

// One overload for each value that carries something; the rest carry nothing. Never defined, only named.
Carries<> Declared(auto message);
Carries<bool> Declared(Is<OnApplicationPause>);              // isPaused
Carries<bool> Declared(Is<OnApplicationFocus>);              // focus
Carries<int> Declared(Is<OnSceneLoaded>);                    // scene
Carries<int> Declared(Is<OnSceneUnloaded>);                  // scene
Carries<Record, bool> Declared(Is<OnServerResponse>);        // data, original
Carries<Record, bool> Declared(Is<OnRoomResponse>);          // data, original
Carries<bool> Declared(Is<Disconnect>);                      // will_restore
Carries<std::string> Declared(Is<OnMasterClientSwitched>);   // newMasterUserId
Carries<Ref<Dice>> Declared(Is<OnDragging>);                 // dice
Carries<int, float, bool> Declared(Is<SendStun>);            // id, effect, isPlayer
Carries<SkillModel> Declared(Is<SendInfect>);                // skill
Carries<int, int, bool> Declared(Is<SendCriticalHit>);       // diceIndex, towerID, isPlayer
Carries<int, bool, DiceType, bool> Declared(Is<PowerUp>);    // powerUp, isPlayer, diceType, animate
Carries<short, std::string> Declared(Is<OnJoinRoomFailed>);  // returnCode, message
Carries<ChestReward> Declared(Is<OnChestReceived>);          // chestReward
Carries<PointerEvent> Declared(Is<OnBeginDrag>);             // eventData
Carries<int, int> Declared(Is<OnDiceUpgrade>);               // diceID, criticalDamage
Carries<std::string> Declared(Is<OnValueChange>);            // type
Carries<bool> Declared(Is<BlockShopButtons>);                // isBlocked
Carries<bool> Declared(Is<Pause>);                           // isPaused
Carries<NuclearBulletModel> Declared(Is<SendNuclear>);       // nuclearBullet
Carries<float, int, int, bool> Declared(Is<SendTargetPos>);  // targetPos, diceIndex, towerID, isPlayer
Carries<int, bool> Declared(Is<SendDeath>);                  // id, isPlayer
Carries<int> Declared(Is<SendAssassination>);                // index
Carries<SkillModel> Declared(Is<SendPoison>);                // skill
Carries<SkillModel> Declared(Is<SendCrack>);                 // skill
Carries<TeleportSkillModel> Declared(Is<SendTeleport>);      // skill
Carries<int, DiceType> Declared(Is<SendJokerEffect>);        // slotIndex, diceType
Carries<int, float, bool> Declared(Is<SendTornado>);         // slotIndex, time, isPlayer
Carries<int, int, bool> Declared(Is<SendHurricaneStage>);    // slotIndex, stage, isPlayer
Carries<int, int, bool> Declared(Is<SendHurricaneTower>);    // slotIndex, stage, isPlayer
Carries<int, DiceType> Declared(Is<SendSupplyEffect>);       // slotIndex, diceType
Carries<SkillModel> Declared(Is<SendVampire>);               // skill
Carries<SkillModel> Declared(Is<SendButcher>);               // skill
Carries<SkillModel> Declared(Is<SendBlizzard>);              // skill
Carries<int, bool, bool> Declared(Is<SendSolarTower>);       // slotIndex, isSolarActive, isPlayer
Carries<int, bool, bool> Declared(Is<SendSolarState>);       // slotIndex, isSolarActive, isPlayer
Carries<int, float, bool> Declared(Is<SendTimeEffect>);
Carries<SkillModel> Declared(Is<SendBlizzardEffect>);  // skill
Carries<int, DiceType> Declared(Is<SendAssassinPvE>);  // slotIndex, diceType
Carries<SkillModel, int> Declared(Is<SendSilence>);    // skillModel, bossId
Carries<int> Declared(Is<RemoveSilence>);              // bossId
Carries<SkillModel> Declared(Is<SendMeteor>);          // skillModel
Carries<SkillModel> Declared(Is<OnDispell>);           // skill
Carries<bool> Declared(Is<RemoveSkillProps>);          // isPlayer
Carries<SkillModel> Declared(Is<SendHeal>);            // skill
Carries<SkillModel> Declared(Is<SendHypnosis>);        // skillModel
Carries<std::vector<int>> Declared(Is<SendDegrade>);   // slotIndexes
Carries<SkillModel> Declared(Is<BossSkillUse>);        // skillModel
Carries<bool> Declared(Is<OnBossKilled>);              // isPlayer
// The chat's own name for this lives above the bus.
Carries<std::shared_ptr<ChatMessageModel>> Declared(Is<OnNewChatMessage>);  // messageModel
Carries<int, int> Declared(Is<OnBossWavePopup>);                            // waveCount, bossInd
Carries<int> Declared(Is<OnEmoteReceived>);                                 // id
Carries<bool> Declared(Is<OnPlayerDamaged>);                                // isPlayer

}  // namespace bus_declaration

template <EventMessage Message>
using EventArguments = decltype(bus_declaration::Declared(bus_declaration::Is<Message>()));

}  // namespace pipfort
