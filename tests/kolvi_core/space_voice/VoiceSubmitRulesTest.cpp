#include <gtest/gtest.h>

#include <algorithm>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

Json rules() { return Json::parse(test::call_constant(kolvi_space_voice_submit_rules)); }

std::vector<std::string> head(const Json& list, std::size_t n) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < std::min(n, list.size()); ++i) names.push_back(list[i].get<std::string>());
  return names;
}

bool lists(const Json& list, const std::string& id) { return std::find(list.begin(), list.end(), id) != list.end(); }

TEST(SpaceVoiceSubmitRules, SameTextEveryCall) {
  EXPECT_EQ(test::call_constant(kolvi_space_voice_submit_rules), test::call_constant(kolvi_space_voice_submit_rules));
}

TEST(SpaceVoiceSubmitRules, MacIdentifiersComeFirstInTheirOrder) {
  const auto r = rules();
  EXPECT_EQ(head(r["terminals"], 10),
            (std::vector<std::string>{"com.apple.Terminal", "com.googlecode.iterm2", "dev.warp.Warp-Stable",
                                      "dev.warp.Warp", "net.kovidgoyal.kitty", "org.alacritty",
                                      "com.mitchellh.ghostty", "co.zeit.hyper", "com.raphaelamorim.rio",
                                      "com.github.wez.wezterm"}));
  EXPECT_EQ(head(r["browsers"], 2), (std::vector<std::string>{"com.google.Chrome", "company.thebrowser.Browser"}));
  EXPECT_EQ(head(r["excludedApps"], 3),
            (std::vector<std::string>{"com.microsoft.VSCode", "com.microsoft.VSCodeInsiders", "com.vscodium"}));
  EXPECT_EQ(head(r["chatInputs"]["bundles"], 5),
            (std::vector<std::string>{"com.microsoft.VSCode", "com.microsoft.VSCodeInsiders", "com.vscodium",
                                      "com.todesktop.230313mzl4w4u92", "com.exafunction.windsurf"}));
  EXPECT_EQ(head(r["additionalAppsWithTerminal"], 2),
            (std::vector<std::string>{"com.todesktop.230313mzl4w4u92", "com.exafunction.windsurf"}));
  EXPECT_EQ(r["chatInputs"]["classPrefix"], "messageInput_");
}

TEST(SpaceVoiceSubmitRules, LinuxIdentifiersBeside) {
  const auto r = rules();
  EXPECT_TRUE(lists(r["terminals"], "org.gnome.Terminal"));
  EXPECT_TRUE(lists(r["terminals"], "org.kde.konsole"));
  EXPECT_TRUE(lists(r["terminals"], "XTerm"));
  EXPECT_TRUE(lists(r["browsers"], "google-chrome"));
  EXPECT_TRUE(lists(r["browsers"], "firefox"));
  // Editors keep both roles: excluded, yet their chat panel counts.
  EXPECT_TRUE(lists(r["excludedApps"], "code"));
  EXPECT_TRUE(lists(r["chatInputs"]["bundles"], "code"));
  EXPECT_TRUE(lists(r["additionalAppsWithTerminal"], "cursor"));
  EXPECT_FALSE(lists(r["excludedApps"], "cursor"));
}

TEST(SpaceVoiceSubmitRules, SixChatHostsSendWithReturn) {
  const auto byHost = rules()["byHost"];
  EXPECT_EQ(byHost.size(), 6u);
  for (const auto& [host, key] : byHost.items()) {
    EXPECT_EQ(key, "returnKey") << host;
    std::string lowered = host;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), ::tolower);
    EXPECT_EQ(host, lowered);
  }
}

}  // namespace
}  // namespace kolvi
