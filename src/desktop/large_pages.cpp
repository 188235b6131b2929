/*
 * Adds the huge page setting to a child process's environment, keeping the other tunables.
 */
#include "desktop/large_pages.h"

#include <QProcess>
#include <fmt/format.h>

namespace pipfort {

std::string TunablesWithLargePages(std::string_view given) {
    constexpr std::string_view kHugePages = "glibc.malloc.hugetlb";
    // Any mention counts, whatever its value.
    if (given.find(kHugePages) != std::string_view::npos) return std::string(given);
    // Colons separate tunables: "a=1" becomes "a=1:glibc.malloc.hugetlb=1".
    return fmt::format("{}{}{}=1", given, given.empty() ? "" : ":", kHugePages);
}

void AskForLargePages(QProcess& process) {
    constexpr const char* kTunables = "GLIBC_TUNABLES";
    QProcessEnvironment environment = process.processEnvironment();
    // An empty environment means that the process inherits ours; inserting into it directly would
    // leave the process with this one variable alone.
    if (environment.isEmpty()) environment = QProcessEnvironment::systemEnvironment();
    const std::string given = environment.value(kTunables).toStdString();
    environment.insert(kTunables, QString::fromStdString(TunablesWithLargePages(given)));
    process.setProcessEnvironment(environment);
}

}  // namespace pipfort
