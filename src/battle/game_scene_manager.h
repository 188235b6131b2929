// The root of the battle scene. It holds everything that the battle shows and pools, runs the match clock,
// and answers the buttons.
#pragma once

#include <vector>

#include "app/bus/subscriptions.h"
#include "battle/board/dice_slot.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"

namespace pipfort {

namespace relay {
class NetworkView;
struct MessageInfo;
}  // namespace relay

class BulletPoolingObjects;
class DicePowerUp;
class Image;
class InfoPopupPoolingObjects;
class MobPoolingObjects;
class ParloTables;
class ProgressBar;
class Text;
class Toggle;

class GameSceneManager final : public Component {
public:
    explicit GameSceneManager(Object& owner);

    // Tests false outside the battle scene.
    static Ref<GameSceneManager> Instance();

    // A side's board, and the pool of the mobs on its path, in the current game mode.
    const DiceSlots& Field(bool isPlayer) const;
    MobPoolingObjects& MobPool(bool isPlayer) const;
    const std::vector<Ref<DicePowerUp>>& PowerUps(bool isPlayer) const {
        return isPlayer ? userDicePowerUps : opponentDicePowerUps;
    }

    // Shows the local side's SP, and what they can buy.
    void UpdateInfo(int userSP, int curUserDiceCost, const ParloTables& tables);
    // Sends the zipped mob state to the other client.
    void CallSyncMobs(const Bytes& data);
    // Where the bars that the players read over the field are, those that show, in canvas units.
    std::vector<Rect> BarAreas() const;

    Ref<Object> PvPField;
    Ref<Object> PvEField;
    Ref<Object> userPreloader;
    Ref<Object> opponentPreloader;

    // The objects of the pools and the two parents are centred on the canvas, so a child's local position is
    // its position. From the bottom up: zones, the boards, mobs, projectiles, effects, floating texts.
    Ref<Object> skillParent;
    Ref<MobPoolingObjects> mobPoolingObjects;
    Ref<MobPoolingObjects> opponentPoolingObjects;
    Ref<MobPoolingObjects> mobPoolingObjectsPvE;
    Ref<BulletPoolingObjects> bulletPoolingObjects;
    Ref<Object> effectParent;
    Ref<pipfort::InfoPopupPoolingObjects> InfoPopupPoolingObjects;
    // Holds the die under the finger, above all else.
    Ref<Object> dragParent;

    DiceSlots userField;
    DiceSlots opponentField;
    DiceSlots userFieldPvE;
    DiceSlots opponentFieldPvE;
    std::vector<Ref<DicePowerUp>> userDicePowerUps;
    std::vector<Ref<DicePowerUp>> opponentDicePowerUps;
    Ref<relay::NetworkView> relayView;

    // Shown only in developer mode.
    Ref<Text> DPS;
    Ref<Text> INFO;
    Ref<Text> userDiceLevel;
    Ref<Text> opponentDiceLevel;

    Ref<Text> userNameText;
    Ref<Text> opponentNameText;
    Ref<Text> timerText;
    Ref<Text> waveCountText;
    Ref<Text> timerPvEText;
    Ref<Text> waveCountPvEText;
    Ref<Text> spText;
    Ref<Text> priceText;
    Ref<Toggle> muteToggleClick;
    Ref<Image> userLevelIcon;
    Ref<Image> opponentLevelIcon;
    Ref<Image> userAvatar;
    Ref<Image> opponentAvatar;
    Ref<Object> getDiceButton;
    Ref<ProgressBar> hpUser;
    Ref<ProgressBar> hpOpponent;
    Ref<ProgressBar> hpPvE;

    // Seconds of match time.
    float timer = 0;
    // Seconds that the latest mob state took to arrive.
    float lag = 0;

    Ref<Object> tutorialFade;
    Ref<Object> totalManaCanvas;
    Ref<Object> upgradePanel;
    Ref<Object> tutorialPowerUPAnim;
    Ref<Object> tutorialMergeAnim;
    Ref<Text> tutorialGetDiceText;
    Ref<Text> tutorialMergeText;

private:
    void BindField();
    void BindHud();
    void BindTutorial();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void StartGame() { _isGameStarted = true; }
    void GameOver() { _isGameOver = true; }
    void OnGetDiceButtonClick();
    void LeaveRoomButton();
    void OnEmoteMenuClick();
    void SyncMobs(const Bytes& data, const relay::MessageInfo& info);

    Ref<Object> _giveUpButton;
    std::vector<Ref<Object>> _bars;
    Subscriptions _subscriptions;
    int _secondsShown = -1;
    bool _isGameOver = false;
    bool _isGameStarted = false;
};

}  // namespace pipfort
