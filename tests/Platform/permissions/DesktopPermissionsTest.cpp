// The permission reads against the test desktop's own sound server and
// accessibility bus, made from a worker thread as the running program makes
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <optional>
#include <string>

#include "QtEventLoop.h"
#include "permissions/DesktopPermissionsHAL.h"
#include "permissions/LinuxAccessibilityWake.h"
#include "support/DesktopEnvironment.h"

namespace zandurex::test {
namespace {

template <class Read>
auto offMainThread(Read read) {
  return std::async(std::launch::async, read).get();
}

struct ServerRow {
  std::string name;
  std::optional<std::string> server;  // nothing: the test desktop's own
  PermissionStatus expected;
};

class MicrophoneProbe : public testing::TestWithParam<ServerRow> {};

TEST_P(MicrophoneProbe, GrantedOnlyWhenASoundServerAnswers) {
  ZANDUREX_REQUIRE_AUDIO();
  const char* own = std::getenv("PULSE_SERVER");
  const std::string saved = own ? own : "";
  if (GetParam().server) ::setenv("PULSE_SERVER", GetParam().server->c_str(), 1);
  const auto status = offMainThread([] { return DesktopPermissionsHAL::probe(PermissionKind::microphone); });
  ::setenv("PULSE_SERVER", saved.c_str(), 1);
  EXPECT_EQ(status, GetParam().expected);
}

const ServerRow kServerRows[] = {
    {"RunningServer", std::nullopt, PermissionStatus::granted},
    {"NoServerAtTheSocket", "unix:/nonexistent/zandurex-pulse", PermissionStatus::denied},
};

INSTANTIATE_TEST_SUITE_P(DesktopPermissions, MicrophoneProbe, testing::ValuesIn(kServerRows),
                         [](const auto& info) { return info.param.name; });

TEST(AccessibilityProbeTest, TheWakeSwitchesTheBusOnAndTheProbeSeesIt) {
  ZANDUREX_REQUIRE_ATSPI();
  coreApplication();
  EXPECT_EQ(offMainThread([] { return LinuxAccessibilityWake::setAttribute(AccessibilityWake::manualAttribute); }), 0);
  EXPECT_EQ(offMainThread([] { return DesktopPermissionsHAL::probe(PermissionKind::accessibility); }),
            PermissionStatus::granted);
}

}  // namespace
}  // namespace zandurex::test
