// Whole-file reads and writes, and where the game's assets are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pipfort {

std::optional<std::string> ReadFile(const std::string& path);

// A kill at any moment leaves the old file or the new one. The file is readable by its owner only.
// Throws std::system_error.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Makes the folder if need be. Throws std::runtime_error, with a line for the user, unless it can be written.
void EnsureWritableFolder(const std::string& path);

// The path of a file in the assets folder, which lies beside the running program's own folder.
std::string AssetPath(std::string_view relative);

}  // namespace pipfort
