// The zandurex executable under Xvfb with a tray host: its icon docks and shows
// the mark, it writes one launch line, and each way of quitting ends it with 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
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

using QuitWay = std::function<void(ChildProcess&, X11Session&, WindowId icon)>;

QuitWay bySignal(int number) {
    return [number](ChildProcess& app, X11Session&, WindowId) { app.signal(number); };
}

void fromMenu(ChildProcess& app, X11Session& x11, WindowId icon) {
    x11.click(x11.centreOf(icon), 3);
    ASSERT_TRUE(eventually(5s, [&] { return x11.topLevelWindowOf(app.pid()).has_value(); }))
        << "the tray menu did not open";
    // The only item is the quit item; the open menu holds the keyboard.
    x11.tapKey("Down");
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
    ChildProcess app(ZANDUREX_APP_PATH);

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

    static const std::regex launchLine(
        "запуск: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}, версия " ZANDUREX_VERSION "\n");
    const std::string written = app.standardError();
    EXPECT_TRUE(std::regex_match(written, launchLine)) << "stderr was:\n" << written;
}

INSTANTIATE_TEST_SUITE_P(
    QuitWays, TrayApplicationTest,
    ::testing::ValuesIn(std::vector<QuitRow>{
        {"Sigterm", bySignal(SIGTERM)},
        {"Sigint", bySignal(SIGINT)},
        {"QuitMenuItem", fromMenu},
    }),
    [](const ::testing::TestParamInfo<QuitRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zandurex::test
