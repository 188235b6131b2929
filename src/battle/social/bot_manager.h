// Plays the other side's board when there is no second player. It buys while it can, merges only on a full
// board, and powers up the types that it holds twice.
#pragma once

#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "battle/board/dice_slot.h"
#include "engine/scene/component.h"

namespace pipfort {

class BotManager final : public Component {
public:
    using Component::Component;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void StartGame();
    void GameOver();
    Routine BotRoutine();
    // Takes the slots of the pairs that it has tried out of the list.
    Routine MergeRoutine(DiceSlots* slots);

    Subscriptions _subscriptions;
    RoutineTaskPtr _routine;
    int _tutorialCount = 0;
    bool _isGameOver = false;
};

}  // namespace pipfort
