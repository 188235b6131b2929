/*
 * Holds the preferences as one JSON object in memory, in a store shared by the whole program. Open
 * fills it from a file, the getters and setters touch memory alone, and Save writes it back when
 * something has changed. Open has to come first, because it replaces the whole store, unsaved
 * changes included.
 */
#include "engine/runtime/preferences.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace pipfort {
namespace {

using Json = nlohmann::json;

struct Store {
    std::string file;
    Json values = Json::object();
    bool changed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Indexing adds a null for a new key, and null differs from any integer or text, so a new key
// counts as a change. Storing an equal value leaves the flag as it was.
void Put(const std::string& key, Json value) {
    Store& store = TheStore();
    Json& stored = store.values[key];
    store.changed = store.changed || stored != value;
    stored = std::move(value);
}

// False when the file has to stay where it is.
bool SetAside(const std::string& file) {
    // For "p.json" the names tried are "p.json.unreadable", "p.json.unreadable2" and so on, so an
    // earlier copy is not overwritten.
    std::string aside = file + ".unreadable";
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.unreadable{}", file, n);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Error("[Preferences] {} cannot be read; {}", file,
               error ? "nothing will be saved" : "kept as " + aside);
    return !error;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json& values = TheStore().values;
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json& values = TheStore().values;
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Put(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool Preferences::HasKey(const std::string& key) {
    return TheStore().values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    if (TheStore().values.erase(key) > 0) TheStore().changed = true;
}

void Preferences::Save() {
    Store& store = TheStore();
    if (!std::exchange(store.changed, false) || store.file.empty()) return;
    try {
        // Bytes that are not UTF-8 are replaced; by default dump would throw an error that the
        // catch below does not take.
        WriteFileAtomically(store.file, store.values.dump(1, ' ', false, Json::error_handler_t::replace));
    } catch (const std::system_error& failure) {
        Log::Error("[Preferences] {}", failure.what());
    }
}

void Preferences::Open(const std::string& file) {
    Store& store = TheStore();
    store = {file};
    if (file.empty() || !std::filesystem::exists(file)) return;

    // Without exceptions a failed parse gives a discarded value, which is no object. A file that
    // cannot be read takes the same path.
    Json values = Json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (values.is_object()) {
        store.values = std::move(values);
    } else if (!SetAside(file)) {
        // Without a name Save writes nothing, so the file left in place is not overwritten.
        store.file.clear();
    }
}

}  // namespace pipfort
