#pragma once
// A program started by a test, with its stderr captured. It never outlives the
// test: the destructor kills and reaps it if it still runs.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zandurex::test {

class ChildProcess {
public:
    // Starts the program with the test's environment; throws std::system_error
    // when it cannot be started.
    // `extraEnvironment` holds "NAME=value" entries that override the test's own.
    explicit ChildProcess(const std::string& program, const std::vector<std::string>& arguments = {},
                          const std::vector<std::string>& extraEnvironment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int number) const;

    // The wait status once the process has ended, or nothing when it still
    // runs after the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

    // Everything written to stderr so far (all of it once the process ended).
    std::string standardError();

private:
    pid_t pid_ = -1;
    int stderrPipe_ = -1;
    std::string stderr_;
};

} // namespace zandurex::test
