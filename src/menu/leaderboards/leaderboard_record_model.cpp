#include "menu/leaderboards/leaderboard_record_model.h"

#include "api/json_mapper.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

// Leaves in `text` what was read. The text as it came is tried first: unescaping sound JSON would let the
// quotes and backslashes of a name out of their string.
std::optional<LeaderboardInfoModel> ReadPlayer(std::string& text) {
    if (text.empty()) return std::nullopt;
    if (auto player = json_mapper::Read<LeaderboardInfoModel>(text)) return player;

    text = Unescape(text).value_or("");
    if (auto player = json_mapper::Read<LeaderboardInfoModel>(text)) return player;

    Log::Error("A player on the leaderboard cannot be read");
    text.clear();
    return std::nullopt;
}

}  // namespace

LeaderboardRecordModel::LeaderboardRecordModel(int recordID, int recordPlace, float recordScore,
                                               std::string infoText, std::string customInfoText)
    : id(recordID),
      place(recordPlace),
      score(recordScore),
      info(std::move(infoText)),
      deserializedInfo(ReadPlayer(info)),
      customInfo(std::move(customInfoText)),
      deserializedCustomInfo(ReadPlayer(customInfo)) {}

std::string LeaderboardRecordModel::ScoreText() const {
    return fmt::format("{:.7g}", score);
}

}  // namespace pipfort
