/*
 * Starts a child with fork and exec, its output going into a file, and collects its exit status
 * with waitpid. has_ended asks without blocking and wait blocks, but both keep the status they
 * get, so a child is reaped once and later calls answer from the stored value.
 */
#include "runner/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "runner/poll.h"

namespace {

constexpr int SIGNAL_BASE = 128;

[[noreturn]] void become(std::vector<std::string> command, const fs::path& output) {
    // Covers a parent that dies without running its destructors.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // _exit leaves alone the exit handlers and buffers that fork copied from the parent.
    _exit(CANNOT_START);
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const fs::path& output) : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ == 0) become(command, output);
}

Process::~Process() {
    // Once reaped, the id may belong to another process, so it must get no signal.
    if (has_ended()) return;
    kill(id_, SIGTERM);
    if (!poll(std::chrono::seconds(2), [this] { return has_ended(); })) kill(id_, SIGKILL);
    wait();
}

bool Process::has_ended() {
    collect_status(WNOHANG);
    return status_.has_value();
}

int Process::wait() {
    collect_status(0);
    return status_.value_or(CANNOT_START);
}

void Process::collect_status(int options) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs.
    if (status_ || waitpid(id_, &status, options) != id_) return;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_BASE + WTERMSIG(status);
}
