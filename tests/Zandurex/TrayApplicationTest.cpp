// The zandurex executable under Xvfb with a tray host and a fresh home: its
// icon docks and shows the mark, it writes its launch line, asks nothing of
// the network while starting, and each way of quitting ends it with 0.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include "ChildProcess.h"
#include "support/DesktopEnvironment.h"
#include "X11Session.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;

// The plate of the tray mark (resources/icons/zandurex-tray.svg).
constexpr std::uint32_t markPlateColour = 0x2f6f4f;

// Polls every 20 ms until the condition holds or the time is up.
bool eventually(std::chrono::milliseconds timeout, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// A loopback listener every proxy variable points at: it counts the
// connections a launch makes through a proxy.
class ProxyTrap {
public:
    ProxyTrap() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ProxyTrap() { ::close(fd_); }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int connections() {
        while (true) {
            const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return accepted_;
            ::close(client);
            ++accepted_;
        }
    }

private:
    int fd_ = -1;
    int port_ = 0;
    int accepted_ = 0;
};

// A fresh home for one run, removed afterwards.
class FreshHome {
public:
    FreshHome() {
        char pattern[] = "/tmp/zandurex-home-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~FreshHome() { std::filesystem::remove_all(path_); }

    // Lets the journal record, as a user who allows problem reports does.
    void allowReports() const {
        const auto folder = path_ / ".config" / "com.zandurex.app";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "defaults.json") << R"({"privacy.dictationReportEnabled": true})";
    }

    std::string journal() const {
        std::ifstream file(path_ / ".local/share" / "com.zandurex.app" / "zandurex.log");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::vector<std::string> environment(const ProxyTrap& proxy) const {
        return {"HOME=" + path_.string(), "XDG_CONFIG_HOME=" + (path_ / ".config").string(),
                "XDG_DATA_HOME=" + (path_ / ".local/share").string(), "http_proxy=" + proxy.url(),
                "https_proxy=" + proxy.url(), "HTTP_PROXY=" + proxy.url(), "HTTPS_PROXY=" + proxy.url(),
                "all_proxy=" + proxy.url(), "LANG=en_US.UTF-8", "LANGUAGE=en"};
    }

private:
    std::filesystem::path path_;
};

using QuitWay = std::function<void(ChildProcess&, X11Session&, WindowId icon)>;

QuitWay bySignal(int number) {
    return [number](ChildProcess& app, X11Session&, WindowId) { app.signal(number); };
}

void fromMenu(ChildProcess& app, X11Session& x11, WindowId icon) {
    x11.click(x11.centreOf(icon), 3);
    ASSERT_TRUE(eventually(5s, [&] { return x11.topLevelWindowOf(app.pid()).has_value(); }))
        << "the tray menu did not open";
    // The quit item is the menu's last command; Up from no selection reaches it.
    x11.tapKey("Up");
    x11.tapKey("Return");
}

struct QuitRow {
    const char* name;
    QuitWay quit;
};

void PrintTo(const QuitRow& row, std::ostream* out) { *out << row.name; }

class TrayApplicationTest : public ::testing::TestWithParam<QuitRow> {
protected:
    void SetUp() override { ZANDUREX_REQUIRE_X11(); }
};

TEST_P(TrayApplicationTest, DocksItsIconThenQuitsWithStatusZero) {
    X11Session x11;
    ProxyTrap proxy;
    FreshHome home;
    ChildProcess app(ZANDUREX_APP_PATH, {}, home.environment(proxy));

    std::optional<WindowId> icon;
    ASSERT_TRUE(eventually(10s, [&] { return (icon = x11.embeddedWindowOf(app.pid())).has_value(); }))
        << "no window of the application was docked in the tray host";
    EXPECT_TRUE(eventually(5s, [&] { return x11.showsColour(*icon, markPlateColour); }))
        << "the docked icon does not show the mark";

    GetParam().quit(app, x11, *icon);
    const auto status = app.waitForExit(2s);
    ASSERT_TRUE(status) << "still running 2 s after being asked to quit";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);

    const std::string written = app.standardError();
    EXPECT_NE(written.find(", версия " ZANDUREX_VERSION "\n"), std::string::npos) << "stderr was:\n" << written;
    EXPECT_EQ(proxy.connections(), 0) << "the launch reached for the network";
}

INSTANTIATE_TEST_SUITE_P(
    QuitWays, TrayApplicationTest,
    ::testing::ValuesIn(std::vector<QuitRow>{
        {"Sigterm", bySignal(SIGTERM)},
        {"Sigint", bySignal(SIGINT)},
        {"QuitMenuItem", fromMenu},
    }),
    [](const ::testing::TestParamInfo<QuitRow>& info) { return std::string(info.param.name); });

TEST(SecondInstanceTest, ForwardsItsLinkToTheRunningOneAndExits) {
    ZANDUREX_REQUIRE_X11();
    X11Session x11;
    ProxyTrap proxy;
    FreshHome home;
    home.allowReports();
    ChildProcess first(ZANDUREX_APP_PATH, {}, home.environment(proxy));
    ASSERT_TRUE(eventually(10s, [&] { return x11.embeddedWindowOf(first.pid()).has_value(); }));

    ChildProcess second(ZANDUREX_APP_PATH, {"zandurex://reports/42"}, home.environment(proxy));
    const auto secondStatus = second.waitForExit(5s);
    ASSERT_TRUE(secondStatus) << "the second start kept running";
    EXPECT_TRUE(WIFEXITED(*secondStatus) && WEXITSTATUS(*secondStatus) == 0);
    EXPECT_EQ(second.standardError().find("запуск:"), std::string::npos) << "the second start launched";

    EXPECT_TRUE(eventually(5s, [&] {
        return home.journal().find("ссылка на отчёт: окно ещё не готово") != std::string::npos;
    })) << "the running program did not route the link:\n" << home.journal();

    first.signal(SIGTERM);
    const auto status = first.waitForExit(2s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

} // namespace
} // namespace zandurex::test
