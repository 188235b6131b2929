#include "desktop/large_pages.h"

#include <cstdlib>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <limits.h>
#include <sys/auxv.h>
#include <unistd.h>
#define PIPFORT_GLIBC_TUNABLES 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define PIPFORT_OWN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIPFORT_OWN_HEAP 1
#endif
#endif

namespace pipfort {

void RestartOnLargePages([[maybe_unused]] char** argv) {
#if defined(PIPFORT_GLIBC_TUNABLES) && !defined(PIPFORT_OWN_HEAP)
    constexpr const char* kTunables = "GLIBC_TUNABLES";
    constexpr const char* kHugePages = "glibc.malloc.hugetlb";
    // A program with more rights than its user has its tunables dropped, and would start itself forever.
    if (getauxval(AT_SECURE) != 0) return;
    const char* given = std::getenv(kTunables);
    std::string tunables = given ? given : "";
    if (tunables.find(kHugePages) != std::string::npos) return;
    // By its own path, so that it keeps its name.
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || length >= std::ssize(path)) return;
    path.resize(static_cast<std::size_t>(length));
    if (!tunables.empty()) tunables += ':';
    tunables.append(kHugePages).append("=1");
    if (setenv(kTunables, tunables.c_str(), 1) != 0) return;
    execv(path.c_str(), argv);
    // Still here: this run goes on with small pages, and what it starts has them large.
#endif
}

}  // namespace pipfort
