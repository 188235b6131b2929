/*
 * Appends one JSON line per call, opening the file anew each time and moving a full one aside
 * first.
 */
#include "platform/desktop/journal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/expando_object.h"
#include "engine/runtime/time.h"

namespace pipfort::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uintmax_t kFullSize = 256 << 10;

Json ToJson(const Value& value) {
    if (value.IsNull()) return nullptr;
    if (const auto* flag = value.If<bool>()) return *flag;
    if (const auto* number = value.If<int>()) return *number;
    if (value.Is<float>() || value.Is<double>()) return value.To<double>().value_or(0);
    return value.ToString();
}

}  // namespace

void Journal::Write(std::string_view service, std::string_view what, const Record& details) const {
    Json line{{"time", Time::UtcSeconds()}, {"service", service}, {"what", what}};
    if (details) {
        // The "details" key appears only when there is at least one entry.
        for (const auto& [key, value] : *details) line["details"][key] = ToJson(value);
    }

    std::error_code error;
    // For a missing file the size comes back as the largest value, which passes the comparison;
    // the error check then prevents the rename.
    if (std::filesystem::file_size(_file, error) >= kFullSize && !error)
        std::filesystem::rename(_file, _file + ".old", error);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::ofstream(_file, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace pipfort::platform
