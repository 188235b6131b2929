// Everything that can be raised on the event bus. The comment gives a value's arguments; a raise and its
// listeners must agree on those types exactly, apart from const and references.
#pragma once

namespace pipfort {

enum class EventMessage {
    OnApplicationPause = 0,  // bool isPaused
    OnApplicationFocus = 1,  // bool focus
    OnPlayerJoined = 2,
    OnSceneLoaded = 3,     // int scene
    OnSceneUnloaded = 4,   // int scene
    OnServerResponse = 5,  // Record data, bool original
    OnRoomResponse = 6,    // Record data, bool original
    OnTablesLoaded = 7,
    Disconnect = 8,              // bool will_restore
    OnMasterClientSwitched = 9,  // std::string newMasterUserId
    OnDisconnect = 10,
    Reconnect = 11,
    OnDragging = 12,  // Ref<Dice> dice
    OnDraggingEnd = 13,
    SendStun = 14,    // int id, float effect, bool isPlayer
    SendInfect = 15,  // SkillModel skill
    GameOver = 16,
    SendCriticalHit = 17,  // int diceIndex, int towerID, bool isPlayer
    PowerUp = 18,          // int powerUp, bool isPlayer, DiceType diceType, bool animate
    StartGame = 19,
    OnJoinRoomFailed = 20,  // short returnCode, std::string message
    SpeedAura = 21,
    CriticalChanceAura = 22,
    SetAttributes = 23,
    OnGetUserInfo = 24,
    OnRelayLeftRoom = 25,
    OnChestReceived = 26,  // ChestReward chestReward
    Restore = 27,
    OnBeginDrag = 28,    // PointerEvent eventData
    OnDiceUpgrade = 29,  // int diceID, int criticalDamage
    OnValueChange = 30,  // std::string type
    OnSetDiceContainersComplete = 31,
    OnPurchaseSuccess = 32,
    BlockShopButtons = 33,   // bool isBlocked
    Pause = 34,              // bool isPaused
    SendNuclear = 35,        // NuclearBulletModel nuclearBullet
    SendTargetPos = 36,      // float targetPos, int diceIndex, int towerID, bool isPlayer
    SendDeath = 37,          // int id, bool isPlayer
    SendAssassination = 38,  // int index
    KillChanceAura = 39,
    OnGetLogic = 40,
    SendPoison = 41,  // SkillModel skill
    SendCrack = 42,   // SkillModel skill
    SendPortal = 43,
    SendTeleport = 44,        // TeleportSkillModel skill
    SendJokerEffect = 45,     // int slotIndex, DiceType diceType
    SendTornado = 46,         // int slotIndex, float time, bool isPlayer
    SendHurricaneStage = 47,  // int slotIndex, int stage, bool isPlayer
    SendHurricaneTower = 48,  // int slotIndex, int stage, bool isPlayer
    SendSupplyEffect = 49,    // int slotIndex, DiceType diceType
    SendVampire = 50,         // SkillModel skill
    MechanicAura = 51,
    SendButcher = 52,     // SkillModel skill
    SendBlizzard = 53,    // SkillModel skill
    SendSolarTower = 54,  // int slotIndex, bool isSolarActive, bool isPlayer
    SendSolarState = 55,  // int slotIndex, bool isSolarActive, bool isPlayer
    SendTimeEffect = 56,  // int, float, bool
    TimeEffect = 57,
    SendBlizzardEffect = 58,  // SkillModel skill
    Swap = 59,
    OnDragMove = 60,
    SolarSkill = 61,
    FBLoggedIn = 62,
    StopMatchSearching = 63,
    SendAssassinPvE = 64,  // int slotIndex, DiceType diceType
    SendSilence = 65,      // SkillModel skillModel, int bossId
    DisableSilence = 66,
    RemoveSilence = 67,     // int bossId
    SendMeteor = 68,        // SkillModel skillModel
    OnDispell = 69,         // SkillModel skill
    RemoveSkillProps = 70,  // bool isPlayer
    SendHeal = 71,          // SkillModel skill
    SendHypnosis = 72,      // SkillModel skillModel
    SendDegrade = 73,       // std::vector<int> slotIndexes
    BossSkillUse = 74,      // SkillModel skillModel
    SendMutation = 75,
    OnBossKilled = 76,  // bool isPlayer
    SendBossWaveStart = 77,
    OnNewChatMessage = 78,  // std::shared_ptr<ChatMessageModel> messageModel
    PreSwap = 79,
    OnBossWavePopup = 80,  // int waveCount, int bossInd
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
    OnEmoteReceived = 91,  // int id
    OnPlayerDamaged = 92,  // bool isPlayer
    OnLanguageChanged = 93,
};

}  // namespace pipfort
