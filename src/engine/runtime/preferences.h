// Integers and texts that persist between runs. Changes are written, atomically, at the end of their frame.
#pragma once

#include <string>

namespace pipfort {

class Preferences {
public:
    // A key that holds the other kind of value reads as absent.
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // Writes now, if anything has changed.
    static void Save();
    // For the engine. An unreadable file is set aside, and the store starts empty.
    static void Open(const std::string& file);
};

}  // namespace pipfort
