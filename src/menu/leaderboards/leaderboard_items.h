// The rows of the two leaderboards. The lists reuse them, so a fill must replace everything that one shows.
#pragma once

#include <string>

#include "app/routines/routine_task.h"
#include "engine/ui/text.h"
#include "menu/collection/dice_container.h"
#include "menu/players/player_avatar.h"
#include "menu/players/player_level.h"

namespace pipfort {

class IDiceService;
struct LeaderboardInfoModel;

// One player of a row. Its object is the button that opens that player's profile.
class LbUserInfo final : public Component {
public:
    explicit LbUserInfo(Object& owner);

    void Show(int id, const std::string& name, const std::string& rating, int level);
    // Gives the routine that deals the dice.
    RoutineTaskPtr ShowHand(const LeaderboardInfoModel& player, IDiceService& diceService);
    // Leaves the place empty, with a button that does nothing.
    void Clear();

private:
    void OpenProfile();

    Ref<Object> _details = Find("Details");
    Ref<Text> _nameText = Find<Text>("NameText");
    Ref<Text> _ratingText = Find<Text>("RatingText");
    Ref<PlayerLevel> _level = Find<PlayerLevel>("Level");
    DiceContainers _hand;
    RoutineTaskPtr _handRoutine;
    int _userId = 0;
    std::string _userName;
};

class ItemList : public Component {
public:
    using Component::Component;

    // The player's own row is wider and has colours of its own; so have the first places.
    void ShowStanding(int place, bool isOwn);

    // Of the record that it shows.
    int index = -1;
    Ref<Text> placeText = Find<Text>("PlaceText");
};

class LeaderboardItem final : public ItemList {
public:
    using ItemList::ItemList;

    Ref<LbUserInfo> user = Find<LbUserInfo>("User");
    Ref<PlayerAvatar> avatar = Find<PlayerAvatar>("Avatar");
};

class LeaderboardItemPvE final : public ItemList {
public:
    explicit LeaderboardItemPvE(Object& owner);

    void ShowResult(int place, std::string wave);

    Ref<LbUserInfo> user1 = Find<LbUserInfo>("User1");
    Ref<LbUserInfo> user2 = Find<LbUserInfo>("User2");

private:
    void ShowPlaceText();

    int _place = 0;
    std::string _wave;
};

}  // namespace pipfort
