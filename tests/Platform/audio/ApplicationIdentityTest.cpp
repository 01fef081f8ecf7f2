#include <gtest/gtest.h>

#include <string>

#include "audio/ApplicationIdentity.h"

namespace zandurex {
namespace {

using Owner = ApplicationIdentity::Owner;
using Properties = ApplicationIdentity::Properties;

struct IdentityRow {
  std::string name;
  Properties properties;
  std::optional<Owner> owner;
};

std::optional<std::string> fakeExecutable(std::int64_t pid) {
  if (pid == 42) return std::string("/usr/lib/firefox/firefox");
  return std::nullopt;
}

class ApplicationIdentityTest : public testing::TestWithParam<IdentityRow> {};

TEST_P(ApplicationIdentityTest, IdentityAndName) {
  EXPECT_EQ(ApplicationIdentity::of(GetParam().properties, 7, "here", &fakeExecutable),
            GetParam().owner);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, ApplicationIdentityTest,
    testing::Values(
        IdentityRow{"DesktopID",
                    {{"application.id", "org.gnome.Totem"}, {"application.name", "Videos"},
                     {"application.process.id", "42"}},
                    Owner{"org.gnome.Totem", "Videos"}},
        IdentityRow{"ExecutablePath",
                    {{"application.name", "Firefox"}, {"application.process.id", "42"},
                     {"application.process.binary", "firefox-bin"}},
                    Owner{"/usr/lib/firefox/firefox", "Firefox"}},
        IdentityRow{"RemoteProcessUsesItsBinary",
                    {{"application.process.id", "42"}, {"application.process.host", "there"},
                     {"application.process.binary", "mpv"}},
                    Owner{"mpv", "mpv"}},
        IdentityRow{"GoneProcessUsesItsBinary",
                    {{"application.process.id", "99"}, {"application.process.binary", "/opt/x/mpv"},
                     {"application.name", "mpv"}},
                    Owner{"/opt/x/mpv", "mpv"}},
        IdentityRow{"NameOnly", {{"application.name", "Speech"}}, Owner{"Speech", "Speech"}},
        IdentityRow{"OwnStream",
                    {{"application.process.id", "7"}, {"application.name", "Zandurex"}},
                    std::nullopt},
        IdentityRow{"OwnPidOnAnotherHost",
                    {{"application.process.id", "7"}, {"application.process.host", "there"},
                     {"application.name", "Remote"}},
                    Owner{"Remote", "Remote"}},
        IdentityRow{"Nothing", {{"media.name", "Loopback"}}, std::nullopt},
        IdentityRow{"MalformedPid",
                    {{"application.process.id", "4x"}, {"application.name", "Odd"}},
                    Owner{"Odd", "Odd"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
