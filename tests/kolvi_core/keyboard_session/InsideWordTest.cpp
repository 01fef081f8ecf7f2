// A letter typed in the wrong layout inside an existing word: after a tab
// the next letter reads the word around the caret and replaces only itself.
#include <gtest/gtest.h>

#include "kolvi_core/keyboard_session/SessionHost.h"

namespace kolvi {
namespace {

using test::first;
using test::kinds;
using Kinds = std::vector<std::string>;

Json around_read(test::SessionHost& host) {
  host.start();
  const Json tab = host.send("Key", {{"phase", "down"}, {"action", "tab"}, {"targetToken", "t1"}});
  EXPECT_EQ(tab, Json::array());  // no word, no template: the tab only moves on
  const Json inspect = first(host.key("17"), "InspectTarget");  // "t" on the US layout, "е" on the Russian one
  EXPECT_EQ(inspect.at("need"), "around");
  const Json read = first(host.reply("TargetInfo", inspect, {{"status", "ok"}, {"mode", "snapshot"}, {"canBackspace", true}}), "ReadText");
  EXPECT_EQ(read.at("mode"), "around");
  EXPECT_EQ(read.at("leftLimitUtf16"), 64);
  EXPECT_EQ(read.at("rightLimitUtf16"), 64);
  return read;
}

TEST(SessionInsideWord, WrongLayoutLetterReplaced) {
  test::SessionHost host;
  const Json read = around_read(host);
  const Json prepared = host.reply("TextRead", read,
                                   {{"status", "ok"}, {"snapshotToken", "s"}, {"left", "прив" "t"}, {"rightKnown", true}, {"right", "т"}});
  const Json& prepare = first(prepared, "PrepareEdit");
  EXPECT_EQ(prepare.at("reason"), "insideWord");
  EXPECT_EQ(prepare.at("expectedText"), "t");
  EXPECT_EQ(prepare.at("replacement"), "е");
  EXPECT_EQ(prepare.at("allowedMethods"), Json::array({"backspace"}));
  EXPECT_EQ(prepare.at("extra"), Json::parse(R"({"expectedRight":"т"})"));
}

// The host shows the letter only later: read again after 25 ms, 3 times at most.
TEST(SessionInsideWord, LetterNotYetShownSettles) {
  test::SessionHost host;
  Json read = around_read(host);
  const Json early{{"status", "ok"}, {"snapshotToken", "s"}, {"left", "прив"}, {"rightKnown", true}, {"right", "т"}};
  for (int settle = 0; settle < 3; ++settle) {
    const Json commands = host.reply("TextRead", read, early);
    ASSERT_EQ(kinds(commands), Kinds{"ScheduleTimer"}) << settle;
    host.advance(25);
    const Json again = host.reply("TimerFired", commands[0], {{"timerId", commands[0].at("timerId")}});
    ASSERT_EQ(kinds(again), Kinds{"ReadText"});
    EXPECT_EQ(again[0].at("mode"), "around");
    read = again[0];
  }
  EXPECT_EQ(host.reply("TextRead", read, early), Json::array());
}

}  // namespace
}  // namespace kolvi
