// The stats of a die as it stands on the board, with what one more power-up would add. The window lies on the
// half of the screen away from the die, and stays while the finger is down.
#pragma once

#include "popups/popup_controller.h"
#include "services/match/i_matchmaking_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

class DiceContainer;
class DiceStatSheet;
struct ParloTableTowersTypesItem;

class PopupDiceInfoInGame final : public Component {
public:
    explicit PopupDiceInfoInGame(Object& owner);

    void Init(const Dice& dice, const ParloTableTowersTypesItem& typeRow, int opponentDiceLevel);

private:
    Ref<DiceContainer> _diceContainer;
    Ref<DiceStatSheet> _sheet;
};

class PopupDiceInfoInGameService final
    : public PopupController<IPopupDiceInfoInGameService, PopupDiceInfoInGame> {
public:
    using Dependencies = Inject<IServerService, IMatchmakingService>;

    PopupDiceInfoInGameService(IServerService& serverService, IMatchmakingService& matchmakingService);

    void Init(Ref<Dice> dice) override;

private:
    void Fill(PopupDiceInfoInGame& /*view*/, const Args& args) override { Init(args.dice); }

    IServerService& _serverService;
    IMatchmakingService& _matchmakingService;
};

}  // namespace pipfort
