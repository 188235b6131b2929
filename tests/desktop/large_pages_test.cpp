/*
 * Starts a shell from a prepared environment and reads back what it was given, to check how
 * AskForLargePages changes GLIBC_TUNABLES. The process gets its environment first, then the
 * function is applied, and only then does it start, as a running program would not see the change.
 */
#include "desktop/large_pages.h"

#include <QProcess>
#include <gtest/gtest.h>

#include "engine/qt/offscreen_window.h"

namespace pipfort {
namespace {

// What a program started with the wish sees of its environment.
std::string SeenTunables(const char* given) {
    EnsureOffscreenApplication();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tests' own environment may set it, and the null case needs it unset.
    environment.remove("GLIBC_TUNABLES");
    if (given) environment.insert("GLIBC_TUNABLES", given);
    environment.insert("PIPFORT_KEPT", "yes");
    QProcess process;
    process.setProcessEnvironment(environment);
    AskForLargePages(process);
    process.start("/bin/sh", {"-c", R"(printf '%s|%s' "$PIPFORT_KEPT" "$GLIBC_TUNABLES")"});
    EXPECT_TRUE(process.waitForFinished());
    return process.readAllStandardOutput().toStdString();
}

TEST(LargePages, AStartedProgramAsksForThemUnlessItsEnvironmentSaysEitherWay) {
    struct Case {
        const char* given;
        const char* seen;
    };
    // Other tunables stay and are joined by a colon, while a given hugetlb entry, even 0, is left
    // as it is.
    const Case cases[] = {
        {nullptr, "yes|glibc.malloc.hugetlb=1"},
        {"", "yes|glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "yes|glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", "yes|glibc.malloc.hugetlb=0"},
        {"glibc.malloc.hugetlb=2:glibc.malloc.arena_max=2",
         "yes|glibc.malloc.hugetlb=2:glibc.malloc.arena_max=2"},
    };
    for (const auto& [given, seen] : cases) EXPECT_EQ(SeenTunables(given), seen) << (given ? given : "unset");
}

}  // namespace
}  // namespace pipfort
