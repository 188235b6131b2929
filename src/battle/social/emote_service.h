// Shows and sends the player's emotes, shows the other player's, and gives the bot a few of its own.
#pragma once

#include <vector>

#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "battle/social/i_emote_service.h"
#include "popups/i_popup_service.h"

namespace pipfort {

class EmoteService final : public IEmoteService {
public:
    using Dependencies = Inject<IPopupService>;

    explicit EmoteService(IPopupService& popupService);

    void SendEmote(int id) override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnEmoteReceived(int id);
    void OnSceneLoaded(int scene);
    void OnSceneUnloaded(int scene);
    void OnPlayerDamaged(bool isPlayer);
    void OnGameOver();
    void StopBotEmotes();

    void MaybeCastBotEmote(float chance, const std::vector<int>& emotes);
    Routine BotEmoteRoutine(int id);

    IPopupService& _popupService;
    Subscriptions _subscriptions;
    std::vector<RoutineTaskPtr> _botEmotes;
    // How many more the bot may show in this match.
    int _botEmoteCount = 0;
    // From the end of a match until the next one: the results own the screen.
    bool _isOver = false;
};

}  // namespace pipfort
