// Reads what a profile's stand-ins would have sent to the outside world.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace pipfort {

// The details of every line about `what`, such as an analytics event's name, oldest first.
inline std::vector<nlohmann::json> JournalDetails(const std::string& profileFolder, const std::string& what) {
    std::vector<nlohmann::json> details;
    for (const std::string& text : Split(ReadFile(profileFolder + "/journal.jsonl").value_or(""), '\n')) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_object() && line["what"] == what) details.push_back(line["details"]);
    }
    return details;
}

}  // namespace pipfort
