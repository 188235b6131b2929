/*
 * Turns each call into one "kit/action.self" request on the session channel, told apart by its
 * action name, and names the reply keys that feed the callback. The keys stand in the order of the
 * callback's parameters, because each value is read as the type of the parameter at its place. The
 * constructor subscribes to the session's messages and passes each one through a row of Raise
 * calls, where a type that does not match is ignored.
 */
#include "api/modules/parlo_api_module_action.h"

#include "api/modules/operation.h"

namespace pipfort {
namespace {

// The action name is set after the fields: UserSetName("Ann") sends messageType "kit/action.self",
// then name "Ann", then actionID "user.setName".
Operation Action(ParloApiBase& api, std::string_view actionID, Operation::Fields fields = {}) {
    return Operation::Action(api, "kit/action.self", actionID, fields);
}

}  // namespace

ParloApiModuleAction::ParloApiModuleAction(ParloApiBase& api) : ApiModule(api) {
    // The handler captures this, so the module is also passed as the subscriber, which ends the
    // subscription with it.
    ListenForPushes(api, Channel::Session, *this, [this](const Reply& push) {
        // Twelve keys feed twelve parameters. The compiler checks their number but not their
        // order, so swapping "wins" and "losses" would build and hand over the wrong counts.
        push.Raise("game.finish", GameFinish, "errorCode", "isWin", "rewards", "rating", "ratingLevel",
                   "wins", "losses", "users", "pveCards", "maxWave", "gameID", "chestLoseAds");
        // This push and the next both carry their number under "val", so the type alone decides
        // which event gets it.
        push.Raise("user.pveKeys", UserPveKeys, "val");
        push.Raise("user.pveKeysAds", UserPveKeysAds, "val");
        push.Raise("private.invited", PrivateInvited, "userID", "gameID", "isPvp", "name", "deck",
                   "deckLevels", "rating", "level");
        push.Raise("private.accepted", PrivateAccepted, "userID", "gameID");
        push.Raise("private.refused", PrivateRefused, "userID", "gameID");
    });
}

bool ParloApiModuleAction::Self(const std::string& actionID, SelfCallback callback) {
    // The name comes back from the reply, which lets one callback serve several actions.
    return Action(_api, actionID).Send(std::move(callback), "errorCode", "actionID");
}

bool ParloApiModuleAction::UserSetName(const std::string& name, ErrorCodeCallback callback) {
    // The one-argument Send adds the "errorCode" key itself, so operations with that callback list
    // no keys.
    return Action(_api, "user.setName", {{"name", name}}).Send(std::move(callback));
}

bool ParloApiModuleAction::UserInfo(UserInfoCallback callback) {
    return Action(_api, "user.info")
        .Send(std::move(callback), "errorCode", "name", "regTS", "regSince", "pveKeysTimeLeft",
              "pveKeysAdsTimeLeft", "towers");
}

bool ParloApiModuleAction::UserLevelReward(int id, bool isVip, UserLevelRewardCallback callback) {
    // The parameter types make "cardRewards" a list and "chestRewards" a single record. With no
    // callback the list is still read, so a malformed one fails the message all the same.
    return Action(_api, "user.levelReward", {{"id", id}, {"isVip", isVip}})
        .Send(std::move(callback), "errorCode", "cardRewards", "chestRewards");
}

bool ParloApiModuleAction::UserResetRate(ErrorCodeCallback callback) {
    return Action(_api, "user.resetRate").Send(std::move(callback));
}

bool ParloApiModuleAction::DeckReplace(int deckID, const std::vector<int>& deck, ErrorCodeCallback callback) {
    // ListOf turns the ints into the list value that a request field can hold.
    return Action(_api, "deck.replace", {{"deckID", deckID}, {"deck", ListOf(deck)}})
        .Send(std::move(callback));
}

bool ParloApiModuleAction::DeckSet(int deckID, ErrorCodeCallback callback) {
    return Action(_api, "deck.set", {{"deckID", deckID}}).Send(std::move(callback));
}

bool ParloApiModuleAction::DeckUpgrade(int itemID, DeckUpgradeCallback callback) {
    // "criticalDamage" leads because DeckUpgradeCallback takes it first, unlike the other
    // operations' callbacks, which open with the error code.
    return Action(_api, "deck.upgrade", {{"itemID", itemID}})
        .Send(std::move(callback), "criticalDamage", "errorCode");
}

bool ParloApiModuleAction::ChestBuy(int id, ChestCallback callback) {
    return Action(_api, "chest.buy", {{"id", id}}).Send(std::move(callback), "errorCode", "chestRewards");
}

bool ParloApiModuleAction::ChestLoseAds(ChestCallback callback) {
    return Action(_api, "chest.loseAds").Send(std::move(callback), "errorCode", "chestRewards");
}

bool ParloApiModuleAction::MoneyConvert(int hardMoney, MoneyConvertCallback callback) {
    // The callback's hardMoney is the reply's value, not the amount passed in.
    return Action(_api, "money.convert", {{"hardMoney", hardMoney}})
        .Send(std::move(callback), "errorCode", "hardMoney", "softMoney");
}

bool ParloApiModuleAction::PveKeysBuy(ErrorCodeCallback callback) {
    return Action(_api, "pveKeys.buy").Send(std::move(callback));
}

bool ParloApiModuleAction::PveKeysAds(ErrorCodeCallback callback) {
    return Action(_api, "pveKeys.ads").Send(std::move(callback));
}

bool ParloApiModuleAction::PveChestOpen(ChestCallback callback) {
    return Action(_api, "pveChest.open").Send(std::move(callback), "errorCode", "chestRewards");
}

bool ParloApiModuleAction::PrivateInvite(int userID, bool isPvp, ErrorCodeCallback callback) {
    return Action(_api, "private.invite", {{"userID", userID}, {"isPvp", isPvp}}).Send(std::move(callback));
}

bool ParloApiModuleAction::PrivateAccept(int userID, int gameID, ErrorCodeCallback callback) {
    return Action(_api, "private.accept", {{"userID", userID}, {"gameID", gameID}}).Send(std::move(callback));
}

bool ParloApiModuleAction::PrivateRefuse(int userID, int gameID, ErrorCodeCallback callback) {
    return Action(_api, "private.refuse", {{"userID", userID}, {"gameID", gameID}}).Send(std::move(callback));
}

bool ParloApiModuleAction::MarketGet(MarketGetCallback callback) {
    return Action(_api, "market.get").Send(std::move(callback), "errorCode", "timeLeft", "list");
}

bool ParloApiModuleAction::MarketBuy(int pos, MarketBuyCallback callback) {
    // "reward" is read as one BaseReward here, where UserLevelReward reads a list of them.
    return Action(_api, "market.buy", {{"pos", pos}})
        .Send(std::move(callback), "errorCode", "reward", "chestRewards");
}

bool ParloApiModuleAction::MarketResetAds(ErrorCodeCallback callback) {
    return Action(_api, "market.resetAds").Send(std::move(callback));
}

bool ParloApiModuleAction::MarketResetSoft(ErrorCodeCallback callback) {
    return Action(_api, "market.resetSoft").Send(std::move(callback));
}

bool ParloApiModuleAction::DebugGiveStuff(ErrorCodeCallback callback) {
    return Action(_api, "debug.giveStuff").Send(std::move(callback));
}

bool ParloApiModuleAction::DebugGiveExp(ErrorCodeCallback callback) {
    return Action(_api, "debug.giveExp").Send(std::move(callback));
}

}  // namespace pipfort
