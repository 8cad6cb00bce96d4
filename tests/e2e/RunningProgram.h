#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Changes to the test's own environment for the program: variables to
// remove, then "NAME=value" settings.
struct EnvironmentChanges {
    std::vector<std::string> unset;
    std::vector<std::string> set;
};

// The flythrough binary the build made.
extern const char* const builtProgram;

// The real flythrough binary (or `program`, which stands in for it),
// started as a user starts it from a shell: no arguments, in
// `workDirectory`, with the test's environment changed as asked. Its standard output and error go to files in that directory, and
// standard input is /dev/null. A program still running when the object goes
// is killed.
class RunningProgram {
public:
    RunningProgram(const std::string& workDirectory, const EnvironmentChanges& changes = {},
                   const std::string& program = builtProgram);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return pid_ > 0; }
    bool running();
    // Waits at most `limit` for the program to end. Its exit status (128 +
    // the signal for a program killed by one), or nothing if it still runs.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);
    // Stops the program (SIGSTOP) for `length`, then lets it go on, as a
    // machine too busy to run it would.
    void stopFor(std::chrono::milliseconds length);

    std::string standardOutput() const;
    std::string standardError() const;

private:
    std::string workDirectory_;
    int pid_ = -1;
    std::optional<int> status_;
};

// Checks `condition` every 10 ms until it holds or `limit` has passed; the
// last check comes after the limit. True when it held.
bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// Links the default texture pack, which the build draws, into `directory`
// so that the program finds the files there as in its own folder. False
// when the pack is not there.
bool linkTexturePack(const std::string& directory);
