/*
 * Runs the chat channel: sessions join, read the recent lines, speak, and are told of new lines as
 * they come. Membership is a set of session ids in memory, so clients must join again after a
 * restart, while lines and mutes are in the database. What a player says and the notice of a mute
 * both end in Post, which stores the line, trims the history and pushes to the members.
 */
#include "server/chat/chat.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "server/core/endpoint.h"
#include "server/core/player_text.h"
#include "server/core/scheduler.h"
#include "server/game/public_profile.h"
#include "server/game/variables.h"
#include "server/server_options.h"
#include "server/storage/database.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

constexpr int kChannelId = 1;
constexpr int kHistoryLength = 40;
constexpr int kMaxMuteHours = 72;
constexpr std::size_t kMaxLineLength = 200;
constexpr std::string_view kLineBreaksAndTabs = "\r\n\t";

// Shared by Last and Post, so that a line looks the same in the history as when it was pushed.
Record LineRecord(const std::string& senderProfile, const std::string& line, std::int64_t time) {
    return MakeRecord({{"channelID", kChannelId},
                       {"isSystem", senderProfile.empty()},
                       {"info", senderProfile},
                       {"line", line},
                       {"ts", static_cast<int>(time)}});
}

}  // namespace

Chat::Chat(Endpoint& service, Context& context) : _service(service), _context(context) {
    context.database.Execute(
        "CREATE TABLE IF NOT EXISTS chat_lines (id INTEGER PRIMARY KEY, sender TEXT, line TEXT NOT NULL, "
        "time INTEGER NOT NULL)");
    context.database.Execute(
        "CREATE TABLE IF NOT EXISTS chat_mutes (user_id INTEGER PRIMARY KEY, ends_at INTEGER NOT NULL)");

    service.On("chat.join", std::bind_front(&Chat::Join, this));
    service.On("chat.last", std::bind_front(&Chat::Last, this));
    service.On("chat.say", std::bind_front(&Chat::Say, this));
    service.On("chat.mute", std::bind_front(&Chat::Mute, this));
    service.On("chat.leave", [this](Request& request) { _members.erase(request.From().GetId()); });
    // Post uses the result of Find without a null check, so a session must leave the set when its
    // login ends.
    service.OnLogout([this](const Session& session) { _members.erase(session.GetId()); });
}

void Chat::Join(Request& request) {
    // A muted user may still join and read, and learns here how long the mute lasts.
    Require(request.Int("channelID") == kChannelId, "noSuchChannel");
    request.Answer("muteTimeLeft", MuteTimeLeft(request.UserId()));
    request.Answer("channelID", kChannelId);
    request.Answer("isModerator", IsModerator(request.UserId()));
    _members.insert(request.From().GetId());
}

void Chat::Last(Request& request) {
    RequireMember(request);
    const List list = MakeList();
    for (const Database::Row& row :
         _context.database.Query("SELECT sender, line, time FROM chat_lines ORDER BY id")) {
        list->emplace_back(LineRecord(row.Text(0), row.Text(1), row.Int64(2)));
    }
    request.Answer("list", list);
}

void Chat::Say(Request& request) {
    RequireMember(request);
    Require(MuteTimeLeft(request.UserId()) == 0, "userMuted");
    const std::string line = CheckedText(request.Text("line"), kMaxLineLength, kLineBreaksAndTabs);
    // The trimmed copy serves only to refuse a blank line; the line is posted with its outer
    // spaces.
    Require(!Trim(line).empty(), kParamsWrong);
    Post(PublicProfile(_context.players.Load(request.UserId())), line);
}

void Chat::Mute(Request& request) {
    // Being a moderator is enough; the channel need not have been joined.
    Require(IsModerator(request.UserId()), "notModerator");
    const std::string reason = CheckedText(request.Text("reason"), kMaxLineLength, kLineBreaksAndTabs);
    // The request counts in hours, from 1 to 72; the table and the notice use the converted value.
    const int seconds = request.IntBetween("time", 1, kMaxMuteHours) * variables::kHour;
    const int userId = _context.players.Load(request.Int("userID")).id;

    // There is one row for each user, so a new mute replaces the old one even when it ends sooner.
    _context.database.Execute("REPLACE INTO chat_mutes VALUES (?, ?)",
                              {userId, _context.scheduler.UnixTime() + seconds});
    const nlohmann::ordered_json notice{
        {"type", "chat.mute"}, {"userID", userId}, {"time", seconds}, {"reason", reason}};
    // The notice travels as JSON text inside an ordinary system line, so it is also stored and
    // shows up in the history.
    Post("", notice.dump());
}

void Chat::RequireMember(const Request& request) const {
    Require(_members.contains(request.From().GetId()), "notInChannel");
}

bool Chat::IsModerator(int userId) const {
    return std::ranges::count(_context.options.moderators, userId) > 0;
}

int Chat::MuteTimeLeft(int userId) const {
    const auto mute =
        _context.database.QueryOne("SELECT ends_at FROM chat_mutes WHERE user_id = ?", {userId});
    if (!mute) return 0;
    // An expired mute keeps its row, so the difference is held at zero: a mute that ended 60
    // seconds ago gives 0, not -60.
    return static_cast<int>(std::max<std::int64_t>(mute->Int64(0) - _context.scheduler.UnixTime(), 0));
}

void Chat::Post(const std::string& senderProfile, const std::string& line) {
    const std::int64_t now = _context.scheduler.UnixTime();
    const int id = _context.database.Insert("INSERT INTO chat_lines (sender, line, time) VALUES (?, ?, ?)",
                                            {senderProfile, line, now});
    _context.database.Execute("DELETE FROM chat_lines WHERE id <= ?", {id - kHistoryLength});

    const Record message = LineRecord(senderProfile, line, now);
    for (const Session::Id member : _members) _service.Find(member)->Push("chat.msg", message);
}

}  // namespace pipfort::server
