// The launch of the zandurex executable and its diagnostic journal: with the
// report consent it records the launch and what it cannot observe here;
// without it an old journal is deleted.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <thread>

#include "ChildProcess.h"
#include "support/DesktopEnvironment.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;

bool eventually(std::chrono::milliseconds timeout, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

struct ConsentRow {
    const char* name;
    std::optional<std::string> defaults; // nothing: no defaults file
    bool records;
};

void PrintTo(const ConsentRow& row, std::ostream* out) { *out << row.name; }

class LaunchJournalTest : public ::testing::TestWithParam<ConsentRow> {
protected:
    void SetUp() override {
        ZANDUREX_REQUIRE_X11();
        std::string pattern = (std::filesystem::temp_directory_path() / "zandurex-launch-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        std::filesystem::create_directories(home / "config" / "com.zandurex.app");
    }
    void TearDown() override {
        if (!home.empty()) std::filesystem::remove_all(home);
    }

    std::filesystem::path home;
};

TEST_P(LaunchJournalTest, JournalFollowsTheReportConsent) {
    const auto journal = home / "data" / "com.zandurex.app" / "zandurex.log";
    std::filesystem::create_directories(journal.parent_path());
    std::ofstream(journal) << "=== old journal ===\n";
    if (GetParam().defaults)
        std::ofstream(home / "config" / "com.zandurex.app" / "defaults.json") << *GetParam().defaults;

    ChildProcess app(ZANDUREX_APP_PATH);
    if (GetParam().records) {
        static const std::regex launched("=== Zandurex " ZANDUREX_VERSION
                                         " запущен [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ===\n");
        ASSERT_TRUE(eventually(10s, [&] { return std::regex_search(contentsOf(journal), launched); }))
            << contentsOf(journal);
        EXPECT_TRUE(eventually(5s, [&] {
            return contentsOf(journal).find("  система: не отслеживается здесь: экраны погасли, экраны зажглись") !=
                   std::string::npos;
        })) << contentsOf(journal);
    } else {
        EXPECT_TRUE(eventually(10s, [&] { return !std::filesystem::exists(journal); }));
    }
    app.signal(SIGTERM);
    const auto status = app.waitForExit(5s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

INSTANTIATE_TEST_SUITE_P(Consents, LaunchJournalTest,
                         ::testing::ValuesIn(std::vector<ConsentRow>{
                             {"Given", R"({"privacy.dictationReportEnabled":true})", true},
                             {"Refused", R"({"privacy.dictationReportEnabled":false})", false},
                             {"Undecided", std::nullopt, false},
                         }),
                         [](const ::testing::TestParamInfo<ConsentRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zandurex::test
