#include "diagnostics/EuStackSampler.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

namespace zandurex {

namespace {

// The child's exit as a readable descriptor, so the wait can have a deadline.
int openProcessDescriptor(pid_t child) { return static_cast<int>(::syscall(SYS_pidfd_open, child, 0)); }

bool waitForExit(pid_t child, std::chrono::steady_clock::time_point deadline) {
    const int descriptor = openProcessDescriptor(child);
    if (descriptor >= 0) {
        pollfd exited{descriptor, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        int ready = 0;
        do {
            ready = ::poll(&exited, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        } while (ready < 0 && errno == EINTR);
        ::close(descriptor);
        if (ready == 0) ::kill(child, SIGKILL); // ran past the limit
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

EuStackSampler::EuStackSampler(std::filesystem::path tool) : tool_(std::move(tool)) {}

bool EuStackSampler::sample(pid_t process, std::chrono::seconds duration, const std::filesystem::path& report,
                            std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const int file = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    bool wrote = false;
    const long snapshots = std::max<long>(duration.count(), 1);
    for (long i = 0; i < snapshots && std::chrono::steady_clock::now() < deadline; ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
        wrote = snapshot(process, file, deadline) || wrote;
    }
    ::close(file);
    std::error_code ignored;
    if (!wrote || std::filesystem::file_size(report, ignored) == 0) {
        std::filesystem::remove(report, ignored);
        return false;
    }
    return true;
}

bool EuStackSampler::snapshot(pid_t process, int report, std::chrono::steady_clock::time_point deadline) const {
    // Everything the child needs is made before fork: after it, only
    // async-signal-safe calls run there.
    const std::string processText = std::to_string(process);
    const std::string toolText = tool_.string();
    char* const arguments[] = {const_cast<char*>("eu-stack"), const_cast<char*>("-p"),
                               const_cast<char*>(processText.c_str()), nullptr};
    const int silence = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    int gate[2];
    if (silence < 0 || ::pipe2(gate, O_CLOEXEC) != 0) {
        if (silence >= 0) ::close(silence);
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Held until the parent has allowed this child to trace it.
        char go = 0;
        ::close(gate[1]);
        if (::read(gate[0], &go, 1) != 1) ::_exit(126);
        ::dup2(report, STDOUT_FILENO);
        ::dup2(silence, STDERR_FILENO);
        ::execv(toolText.c_str(), arguments);
        ::_exit(127);
    }
    ::close(gate[0]);
    ::close(silence);
    if (child < 0) {
        ::close(gate[1]);
        return false;
    }
    ::prctl(PR_SET_PTRACER, child, 0, 0, 0); // fails harmlessly where Yama is absent
    const char go = 1;
    const bool released = ::write(gate[1], &go, 1) == 1;
    ::close(gate[1]);
    const bool succeeded = waitForExit(child, deadline);
    ::prctl(PR_SET_PTRACER, 0, 0, 0, 0);
    return released && succeeded;
}

} // namespace zandurex
