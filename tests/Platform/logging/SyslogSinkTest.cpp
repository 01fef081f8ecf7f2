// SyslogSink against a syslog socket of the test's own: each case runs in a
// child process with a private mount namespace and a fresh /dev, where the
// test listens on /dev/log for what syslog(3) sends.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "logging/SyslogSink.h"

namespace zandurex::test {
namespace {

constexpr int cannotIsolate = 77;

// In a child: a private /dev with a datagram socket at /dev/log, one line
// through the sink, and the datagram it received written to the pipe.
[[noreturn]] void sendOneLine(int pipeOut, LogLevel level) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", "/dev", "tmpfs", 0, nullptr) != 0)
        ::_exit(cannotIsolate);
    const int listener = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "/dev/log");
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(cannotIsolate);
    const timeval timeout{5, 0};
    ::setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    SystemLog::Sink sink = SyslogSink::open("com.zandurex.test");
    sink("hotkeys", level, "горячие клавиши: зарегистрированы");

    char datagram[2048];
    const ssize_t count = ::recv(listener, datagram, sizeof datagram, 0);
    if (count <= 0) ::_exit(1);
    [[maybe_unused]] const ssize_t written = ::write(pipeOut, datagram, static_cast<size_t>(count));
    ::_exit(0);
}

struct LevelRow {
    const char* name;
    LogLevel level;
    int priority; // facility user (8) plus the severity
};

void PrintTo(const LevelRow& row, std::ostream* out) { *out << row.name; }

class SyslogSinkTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(SyslogSinkTest, SendsTheLineUnderTheIdentifierWithItsCategoryAndSeverity) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        sendOneLine(ends[1], GetParam().level);
    }
    ::close(ends[1]);
    std::string received;
    char buffer[2048];
    ssize_t count = 0;
    while ((count = ::read(ends[0], buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<size_t>(count));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotIsolate)
        GTEST_SKIP() << "skipped: no private mount namespace for a test /dev/log (needs root)";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no datagram reached /dev/log";

    // "<PRI>Mmm dd hh:mm:ss com.zandurex.test[PID]: [hotkeys] message"
    const std::regex expected("<" + std::to_string(GetParam().priority) +
                              ">[A-Z][a-z]{2} [ 0-9][0-9] [0-9:]{8} com\\.zandurex\\.test\\[" + std::to_string(child) +
                              "\\]: \\[hotkeys\\] горячие клавиши: зарегистрированы");
    EXPECT_TRUE(std::regex_match(received, expected)) << received;
}

INSTANTIATE_TEST_SUITE_P(Levels, SyslogSinkTest,
                         ::testing::ValuesIn(std::vector<LevelRow>{
                             {"Debug", LogLevel::debug, 8 + 7},
                             {"Info", LogLevel::info, 8 + 6},
                             {"Notice", LogLevel::notice, 8 + 5},
                             {"Warning", LogLevel::warning, 8 + 4},
                             {"Error", LogLevel::error, 8 + 3},
                         }),
                         [](const ::testing::TestParamInfo<LevelRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zandurex::test
