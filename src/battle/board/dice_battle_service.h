// Buys, makes and destroys the dice of a match, through the realtime room so that both clients see them.
#pragma once

#include "api/profile/i_character_service.h"
#include "app/bus/subscriptions.h"
#include "battle/board/i_dice_battle_service.h"
#include "battle/i_game_scene_service.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {

struct DiceAttributes;

class DiceBattleService final : public IDiceBattleService {
public:
    using Dependencies = Inject<IGameSceneService, ICharacterService, IMatchmakingService>;

    DiceBattleService(IGameSceneService& gameSceneService, ICharacterService& characterService,
                      IMatchmakingService& matchmakingService);

    void OnGetDice(int grade, Ref<DiceSlot> parent, bool isBot, bool isFree, DiceType type,
                   bool isSummoned) override;
    void CriticalHit(Tower& tower) override;
    void GetTargetPos(Tower& tower) override;
    void DiceAssassinSkill(bool isBot) override;
    void DestroyDice(const std::vector<Ref<Dice>>& dices) override;
    void Swap(int index, int placedIndex) override;
    void Dispose() override;

    // Where the tutorial puts a side's die after `count` others, and the type of each side's next one.
    static int TutorialSlot(int count, bool isBot);
    DiceType TutorialGetDiceType() const;
    DiceType TutorialBotGetDiceType() const;

private:
    void OnGameOver() { _isGameOver = true; }
    void OnSceneLoaded(int scene);

    bool IsScripted() const;
    const DiceAttributes* ChooseEntry(bool isBot, DiceType type) const;
    Ref<DiceSlot> TakeFreeSlot(bool isBot, bool isPaid);
    Ref<DiceSlot> TakeScriptedSlot(bool isBot);

    IGameSceneService& _gameSceneService;
    ICharacterService& _characterService;
    IMatchmakingService& _matchmakingService;
    Subscriptions _subscriptions;
    int _tutorialDiceCount = 0;
    int _tutorialBotDiceCount = 0;
    bool _isGameOver = false;
};

}  // namespace pipfort
