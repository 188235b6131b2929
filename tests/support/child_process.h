// One of the project's programs, run by a test. It is killed when this goes, or when the test's process does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProcess;
class QTemporaryDir;

namespace pipfort {

// A fresh folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    std::string Path() const;

private:
    std::unique_ptr<QTemporaryDir> _folder;
};

class ChildProcess {
public:
    // `program` lies beside the test's own.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    // Fails the test if the log holds an exception or a sanitizer's report.
    ~ChildProcess();

    void WriteLine(const std::string& line);
    // Nothing when the program ends, or stays silent for minutes, first.
    std::optional<std::string> ReadLine();
    bool IsRunning() const;
    // Closes its input and waits; -1 when it crashed or had to be killed.
    int Finish();
    void Kill();

    // Its standard error so far.
    std::string Log() const;
    std::string LogTail() const;
    // Lines that contain this no longer fail the test.
    void Tolerate(std::string text) { _tolerated.push_back(std::move(text)); }

private:
    std::string _program;
    TemporaryFolder _folder;
    std::unique_ptr<QProcess> _process;
    std::vector<std::string> _tolerated;
};

}  // namespace pipfort
