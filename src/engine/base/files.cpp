#include "engine/base/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace pipfort {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string content;
    char buffer[16384];
    while (!std::feof(file.get())) {
        content.append(buffer, std::fread(buffer, 1, sizeof buffer, file.get()));
        if (std::ferror(file.get())) return std::nullopt;
    }
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    const File file(fdopen(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), "wb"),
                    &std::fclose);
    const bool written = file &&
                         std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0 &&
                         std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

void EnsureWritableFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(fmt::format("cannot write to the folder {}: {}", path, error.message()));
}

std::string AssetPath(std::string_view relative) {
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder / relative;
}

}  // namespace pipfort
