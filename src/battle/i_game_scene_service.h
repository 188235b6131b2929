// The state of the running match: both sides' SP, prices, power-ups and lives, and the tutorial's steps.
#pragma once

#include <string>

#include "app/container/disposable.h"
#include "battle/records/user_data_model.h"
#include "engine/base/geometry.h"

namespace pipfort {

// The values of TutorialState, which stays at the first outside the tutorial.
inline constexpr int kTutorialBuying = 0;
inline constexpr int kTutorialGestureShown = 1;
inline constexpr int kTutorialDragged = 2;
inline constexpr int kTutorialEnded = 3;

// The first match has not been finished yet.
bool IsTutorial();

class IGameSceneService : public IDisposable {
public:
    virtual const UserDataModel& UserData() const = 0;
    // Kept current only for the bot; another player publishes their own.
    virtual const UserDataModel& OppUserData() const = 0;

    virtual void MinusSP(int sp, bool isPlayer) = 0;
    virtual void PlusSP(int sp, bool isPlayer) = 0;
    // Buys the next level, if the side has a die on its board and the SP for it.
    virtual void PowerUp(DiceType diceType, bool isBot) = 0;
    virtual void OnPlayerDamage(bool isPlayer, int damage) = 0;
    virtual bool IsSPEnoughToGetDice(bool isBot) const = 0;
    // Pays for one die and raises the price of the next.
    virtual void ReCalculateCost(bool isBot) = 0;

    // The damage dealt on the local player's path in the running five seconds.
    virtual float CurrentDPS() const = 0;
    virtual void SetCurrentDPS(float damage) = 0;
    virtual int WaveCount() const = 0;
    virtual void SetWaveCount(int waveCount) = 0;

    virtual int TutorialState() const = 0;
    // "Start", "GetDice", "MoreDices", "Gesture", "OnMergeEnd", "PowerUP" or "End".
    virtual void Tutorial(const std::string& state) = 0;

    // A number that floats up from a world position.
    virtual void InfoPopup(const std::string& prefix, float value, float fontSize, Vec2 position, Color color,
                           bool priority) = 0;
    // Shows a level that was bought elsewhere; the sides' records stay as they are.
    virtual void SetPowerUp(int powerUpLevel, bool isPlayer, DiceType diceType, bool animate) = 0;
};

}  // namespace pipfort
