#include "tests/support/child_process.h"

#include <csignal>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include "desktop/large_pages.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/qt/offscreen_window.h"

namespace pipfort {
namespace {

// Long enough for a whole match under the sanitizers on a busy machine.
constexpr int kAnswerMilliseconds = 300'000;
constexpr int kExitMilliseconds = 60'000;
constexpr std::size_t kTailLength = 3000;
// An honest game is never too soon for the server's pace.
constexpr std::array kFaultMarks = {"[exception]", "Sanitizer",
                                    "runtime error:", "finds this report too soon"};

}  // namespace

TemporaryFolder::TemporaryFolder() : _folder(std::make_unique<QTemporaryDir>()) {}

TemporaryFolder::~TemporaryFolder() = default;

std::string TemporaryFolder::Path() const {
    return _folder->path().toStdString();
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
    : _program(program) {
    EnsureOffscreenApplication();
    QStringList list;
    for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
    _process = std::make_unique<QProcess>();
    // A file, unlike a pipe, never fills up and stops a program that the test is not attending to.
    _process->setStandardErrorFile(QString::fromStdString(_folder.Path() + "/log"));
    _process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // As ./play starts the game, so that the programs run here as they do there.
    AskForLargePages(*_process);
    _process->start(QCoreApplication::applicationDirPath() + '/' + QString::fromStdString(program), list);
    if (!_process->waitForStarted()) throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() {
    Kill();
    for (const std::string& line : Split(Log(), '\n')) {
        const auto inLine = [&line](std::string_view text) { return Contains(line, text); };
        if (std::ranges::none_of(kFaultMarks, inLine) || std::ranges::any_of(_tolerated, inLine)) continue;
        ADD_FAILURE() << _program << " logged: " << Log().substr(Log().find(line), kTailLength);
        return;
    }
}

void ChildProcess::WriteLine(const std::string& line) {
    _process->write(QByteArray::fromStdString(line + '\n'));
    _process->waitForBytesWritten();
}

std::optional<std::string> ChildProcess::ReadLine() {
    while (!_process->canReadLine()) {
        if (!_process->waitForReadyRead(kAnswerMilliseconds)) return std::nullopt;
    }
    return _process->readLine().trimmed().toStdString();
}

bool ChildProcess::IsRunning() const {
    return _process->state() != QProcess::NotRunning;
}

int ChildProcess::Finish() {
    _process->closeWriteChannel();
    _process->waitForFinished(kExitMilliseconds);
    Kill();
    return _process->exitStatus() == QProcess::NormalExit ? _process->exitCode() : -1;
}

void ChildProcess::Kill() {
    _process->kill();
    _process->waitForFinished();
}

std::string ChildProcess::Log() const {
    return ReadFile(_folder.Path() + "/log").value_or("");
}

std::string ChildProcess::LogTail() const {
    const std::string log = Log();
    return log.substr(log.size() - std::min(log.size(), kTailLength));
}

}  // namespace pipfort
