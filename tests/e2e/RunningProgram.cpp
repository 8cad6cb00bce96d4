/*
 * Runs a program as a child process whose output goes to files in its work directory, where the
 * tests read it back. The constructor forks, and running() is the one place that collects the
 * child's end and keeps it in status_. waitForExit and the destructor go through it, and pollUntil
 * supplies the waiting.
 */
#include "RunningProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string readWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void becomeProgram(const std::string& program, const std::string& workDirectory,
                                const EnvironmentChanges& changes)
{
    // Comes first, so that the relative names below land in the work directory.
    if (chdir(workDirectory.c_str()) != 0)
        _exit(126);
    const int input = open("/dev/null", O_RDONLY);
    const int output = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input < 0 || output < 0 || error < 0)
        _exit(126);
    dup2(input, 0);
    dup2(output, 1);
    dup2(error, 2);
    for (const std::string& name : changes.unset)
        unsetenv(name.c_str());
    // putenv keeps the pointer instead of copying, so the strings must live until exec; setting
    // after unsetting lets a name in both lists end up set.
    for (const std::string& setting : changes.set)
        putenv(const_cast<char*>(setting.c_str()));
    // Returns only on failure. PATH is not searched, and a relative program path would start from
    // the work directory.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

int exitStatus(int waitStatus)
{
    // Exit 1 gives 1; death by SIGKILL (9) gives 137.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

}  // namespace

const char* const builtProgram = FLYTHROUGH_PROGRAM;

RunningProgram::RunningProgram(const std::string& workDirectory, const EnvironmentChanges& changes,
                               const std::string& program)
    : workDirectory_(workDirectory)
{
    pid_ = fork();
    if (pid_ == 0)
        becomeProgram(program, workDirectory, changes);
}

RunningProgram::~RunningProgram()
{
    if (running()) {
        kill(pid_, SIGKILL);
        // Collects the killed child, so that no zombie is left.
        waitForExit(std::chrono::seconds(10));
    }
}

bool RunningProgram::running()
{
    if (!started() || status_)
        return false;
    int waitStatus = 0;
    // Yields 0 while the child lives. An ended child can be collected only once, so its status is
    // kept.
    if (waitpid(pid_, &waitStatus, WNOHANG) == pid_)
        status_ = exitStatus(waitStatus);
    return !status_;
}

std::optional<int> RunningProgram::waitForExit(std::chrono::milliseconds limit)
{
    pollUntil([this] { return !running(); }, limit);
    // Empty when the limit passed with the program still running.
    return status_;
}

void RunningProgram::stopFor(std::chrono::milliseconds length)
{
    if (!running())
        return;
    kill(pid_, SIGSTOP);
    std::this_thread::sleep_for(length);
    kill(pid_, SIGCONT);
}

std::string RunningProgram::standardOutput() const
{
    return readWhole(fs::path(workDirectory_) / "stdout.txt");
}

std::string RunningProgram::standardError() const
{
    return readWhole(fs::path(workDirectory_) / "stderr.txt");
}

bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, for a condition met during the final sleep; with a zero limit it is the only
    // one.
    return condition();
}

bool linkTexturePack(const std::string& directory)
{
    std::error_code error;
    int linked = 0;
    // A directory that cannot be opened gives no entries, hence false at the end.
    for (const auto& entry : fs::directory_iterator(FLYTHROUGH_TEXTURE_DIR, error)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".jpg" && extension != ".png")
            continue;
        // The link stores the path as spelled, so the pack's directory must be absolute; a name
        // already present fails the whole call.
        fs::create_symlink(entry.path(), fs::path(directory) / entry.path().filename(), error);
        if (error)
            return false;
        ++linked;
    }
    return linked > 0;
}
