// Fetches both leaderboards whenever the menu loads, and fills their rows as the lists ask for them. The
// player's own name, picture and deck come from the profile, which the player may change in between.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/bus/subscriptions.h"
#include "app/container/disposable.h"
#include "app/routines/routine_task.h"
#include "menu/leaderboards/leaderboard_record_model.h"

namespace pipfort {

class ICharacterService;
class IDiceService;
class IServerService;
class ItemList;
class LbUserInfo;
class Object;
struct LeaderboardRecord;

class ILeaderboardService : public IDisposable {};

class LeaderboardService final : public ILeaderboardService {
public:
    using Dependencies = Inject<IServerService, IDiceService, ICharacterService>;

    LeaderboardService(IServerService& serverService, IDiceService& diceService,
                       ICharacterService& characterService);

    void Dispose() override { _subscriptions.Clear(); }
    void GetLeaderboard(const std::string& boardID, int minPlace, int limit, bool getSelf, bool getPrev,
                        int entityID);

private:
    void OnSceneLoaded(int scene);
    void OnSceneUnloaded(int scene);
    void ShowBoard(const std::string& boardID, const std::vector<LeaderboardRecord>& list,
                   const LeaderboardRecord& self);
    void OnFillItem(int index, Object& row);
    void OnFillItemPvE(int index, Object& row);
    void FillPlayer(LbUserInfo& view, int userId, const LeaderboardInfoModel& player, int rating,
                    const std::string& ratingText);
    LeaderboardInfoModel AsTheProfileHasIt(LeaderboardInfoModel player) const;
    void RefillOwnRows();

    IServerService& _serverService;
    IDiceService& _diceService;
    ICharacterService& _characterService;
    std::vector<LeaderboardRecordModel> _leaderboardPvP;
    std::vector<LeaderboardRecordModel> _leaderboardPvE;
    std::vector<RoutineTaskPtr> _routinesList;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
