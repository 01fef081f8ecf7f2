#include "diagnostics/EuStackSampler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

struct EuStackSamplerTest : testing::Test {
    std::filesystem::path folder;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandurex-hangs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(EuStackSamplerTest, SamplesItsOwnProcessIntoAnOwnerOnlyReport) {
    const auto report = folder / "hang-20261217-082426.txt";
    ASSERT_TRUE(EuStackSampler().sample(::getpid(), 1s, report, 15s));
    std::ifstream stream(report);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("TID " + std::to_string(::getpid())), std::string::npos) << text.substr(0, 300);
    struct stat status {};
    ASSERT_EQ(::stat(report.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(EuStackSamplerTest, ProcessThatIsGoneLeavesNoReport) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto report = folder / "hang-20261217-082427.txt";
    EXPECT_FALSE(EuStackSampler().sample(child, 1s, report, 15s));
    EXPECT_FALSE(std::filesystem::exists(report));
}

TEST_F(EuStackSamplerTest, MissingToolLeavesNoReport) {
    const auto report = folder / "hang-20261217-082428.txt";
    EXPECT_FALSE(EuStackSampler(folder / "no-such-tool").sample(::getpid(), 1s, report, 15s));
    EXPECT_FALSE(std::filesystem::exists(report));
}

} // namespace
} // namespace zandurex
