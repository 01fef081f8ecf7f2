// The session frame: what happens before Start, on Stop, target changes,
// pointer clicks, timers and text reads that must be settled.
#include <gtest/gtest.h>

#include "kolvi_core/keyboard_session/SessionHost.h"

namespace kolvi {
namespace {

using test::first;
using test::kinds;
using Kinds = std::vector<std::string>;

const Json kSnapshotField = {{"status", "ok"}, {"mode", "snapshot"}, {"canBackspace", true}, {"multiline", true}};

// A started session whose field is known as readable, with one word check
// waiting for its text read.
Json read_after_word(test::SessionHost& host, const std::string& letters) {
  host.start();
  const Json inspect = first(host.type_word(letters), "InspectTarget");
  EXPECT_EQ(inspect.at("need"), "boundary");
  return first(host.reply("TargetInfo", inspect, kSnapshotField), "ReadText");
}

TEST(SessionFrame, KeyBeforeStartDoesNothing) {
  test::SessionHost host;
  EXPECT_EQ(host.key("0"), Json::array());
  EXPECT_EQ(host.key("49", "boundary"), Json::array());
}

TEST(SessionFrame, FirstRequestCarriesRequestIdOne) {
  test::SessionHost host;
  host.start();
  const Json commands = host.type_word("hello");
  ASSERT_EQ(kinds(commands), Kinds{"InspectTarget"});
  EXPECT_EQ(commands[0].at("requestId"), 1);
  EXPECT_EQ(commands[0].at("targetToken"), "t1");
  EXPECT_EQ(commands[0].at("opId"), host.seq());
}

TEST(SessionFrame, StopCancelsTheOperation) {
  test::SessionHost host;
  host.start();
  host.type_word("hello");
  const Json commands = host.send("Stop");
  ASSERT_EQ(kinds(commands), Kinds{"Cancel"});
  EXPECT_EQ(commands[0].at("reason"), "stop");
  // Stopped: keys do nothing until the next Start.
  EXPECT_EQ(host.type_word("hello"), Json::array());
}

TEST(SessionFrame, TargetChanges) {
  test::SessionHost host;
  host.start();
  EXPECT_EQ(host.send("TargetChanged", {{"targetToken", "t1"}}), Json::array());
  host.type_word("hello");
  const Json commands = host.send("TargetChanged", {{"targetToken", "t2"}});
  ASSERT_EQ(kinds(commands), Kinds{"Cancel"});
  EXPECT_EQ(commands[0].at("reason"), "targetChanged");
}

TEST(SessionFrame, OwnMenuClickCancelsWithoutReset) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.type_word("hello"), "InspectTarget");
  const Json commands = host.send("PointerDown", {{"reason", "ownMenu"}, {"targetToken", "t1"}});
  ASSERT_EQ(kinds(commands), Kinds{"Cancel"});
  EXPECT_EQ(commands[0].at("reason"), "pointerDown");
  // The generation did not move: the next operation carries the same one.
  EXPECT_EQ(first(host.type_word("world"), "InspectTarget").at("generation"), inspect.at("generation"));
  const Json clicked = host.send("PointerDown", {{"targetToken", "t1"}});
  EXPECT_EQ(kinds(clicked), Kinds{"Cancel"});
  EXPECT_EQ(clicked[0].at("reason"), "caretMoved");
}

TEST(SessionFrame, ForbiddenTargetStopsActingUntilAvailability) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.type_word("hello"), "InspectTarget");
  EXPECT_EQ(host.reply("TargetInfo", inspect, {{"status", "forbidden"}}), Json::array());
  EXPECT_EQ(host.type_word("hello"), Json::array());
  host.send("AvailabilityChanged", {{"revision", 2}, {"allowed", true}, {"captureAllowed", true}});
  host.send("LayoutObserved", {{"layoutId", "us"}});
  EXPECT_EQ(kinds(host.type_word("hello")), Kinds{"InspectTarget"});
}

TEST(SessionFrame, UnusableProbeEndsTheOperation) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.type_word("hello"), "InspectTarget");
  // Keys-only fields exist only on Windows hosts.
  EXPECT_EQ(host.reply("TargetInfo", inspect, {{"status", "ok"}, {"mode", "keys"}, {"canBackspace", true}}), Json::array());
  EXPECT_EQ(host.reply("TargetInfo", inspect, kSnapshotField), Json::array());
  // The field stays unknown: the next word asks again.
  EXPECT_EQ(kinds(host.type_word("world")), Kinds{"InspectTarget"});
}

TEST(SessionFrame, LayoutsChangedWithoutRevisionIgnored) {
  test::SessionHost host;
  host.start();
  host.type_word("hello");
  EXPECT_EQ(host.send("LayoutsChanged", {{"layouts", Json::array({test::us_layout()})}, {"layoutId", "us"}}), Json::array());
  const Json commands = host.send("LayoutsChanged", {{"revision", 2}, {"layouts", Json::array({test::us_layout()})}, {"layoutId", "us"}});
  ASSERT_EQ(kinds(commands), Kinds{"Cancel"});
  EXPECT_EQ(commands[0].at("reason"), "layoutsChanged");
}

// The host has not shown the space yet: wait 25 ms and read again, 3 times at most.
TEST(SessionFrame, AtMostThreeSettleReReads) {
  test::SessionHost host;
  Json read = read_after_word(host, "hello");
  EXPECT_EQ(read.at("mode"), "before");
  EXPECT_EQ(read.at("leftLimitUtf16"), 256);
  EXPECT_EQ(read.at("expectedSuffix"), "hello ");
  for (int settle = 0; settle < 3; ++settle) {
    const Json commands = host.reply("TextRead", read, {{"status", "ok"}, {"snapshotToken", "s"}, {"left", "say hello"}});
    ASSERT_EQ(kinds(commands), Kinds{"ScheduleTimer"}) << settle;
    const Json& timer = commands[0];
    EXPECT_EQ(timer.at("reason"), "textSettle");
    EXPECT_EQ(timer.at("deadlineMs"), host.now() + 25);
    EXPECT_EQ(timer.at("timerId"), timer.at("requestId"));
    host.advance(24);
    EXPECT_EQ(host.reply("TimerFired", timer, {{"timerId", timer.at("timerId")}}), Json::array());
    host.advance(1);
    const Json again = host.reply("TimerFired", timer, {{"timerId", timer.at("timerId")}});
    ASSERT_EQ(kinds(again), Kinds{"ReadText"});
    EXPECT_EQ(again[0].at("mode"), "before");
    read = again[0];
  }
  EXPECT_EQ(host.reply("TextRead", read, {{"status", "ok"}, {"snapshotToken", "s"}, {"left", "say hello"}}), Json::array());
}

// Letters past the 64th break the word: it is neither followed nor checked.
TEST(SessionFrame, SixtyFifthKeyBreaksTheWord) {
  for (const std::size_t length : {64u, 65u}) {
    test::SessionHost host;
    const std::string word(length, 'a');
    const Json read = read_after_word(host, word);
    const Json commands = host.reply("TextRead", read, {{"status", "ok"}, {"snapshotToken", "s"}, {"left", word}});
    EXPECT_EQ(kinds(commands), length == 64 ? Kinds{"ScheduleTimer"} : Kinds{}) << length;
  }
}

TEST(SessionFrame, InterferenceNeedsTheOperationsStamp) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.type_word("hello"), "InspectTarget");
  EXPECT_EQ(host.send("Interference", {{"opId", inspect.at("opId")}, {"generation", 7}, {"targetToken", "t1"}}), Json::array());
  const Json commands =
      host.send("Interference", {{"opId", inspect.at("opId")}, {"generation", inspect.at("generation")}, {"targetToken", "t1"}});
  ASSERT_EQ(kinds(commands), Kinds{"Cancel"});
  EXPECT_EQ(commands[0].at("reason"), "interference");
}

// After a host reset nothing is typed until availability and layout are told again.
TEST(SessionFrame, ResetSuspendsUntilAvailability) {
  test::SessionHost host;
  host.start();
  host.send("Reset");
  host.send("TargetChanged", {{"targetToken", "t1"}});
  host.send("LayoutObserved", {{"layoutId", "us"}});
  EXPECT_EQ(host.type_word("hello"), Json::array());
  // Once the availability is no longer current, even its own revision restores it.
  host.send("AvailabilityChanged", {{"revision", 1}, {"allowed", true}, {"captureAllowed", true}});
  EXPECT_EQ(kinds(host.type_word("hello")), Kinds{"InspectTarget"});
}

struct ReadRow {
  const char* name;
  Json reply;
};

void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

class MalformedReads : public testing::TestWithParam<ReadRow> {};

// A malformed read never goes on to a check or a settle pause.
TEST_P(MalformedReads, EndTheOperation) {
  test::SessionHost host;
  const Json read = read_after_word(host, "hello");
  Json reply = GetParam().reply;
  reply["status"] = "ok";
  reply["snapshotToken"] = "s";
  reply["left"] = "hello";
  EXPECT_EQ(host.reply("TextRead", read, reply), Json::array());
}

const std::vector<ReadRow> kMalformed = {
    {"CaretBeforeLeftStart", {{"extra", {{"caretUtf16", 3}}}}},
    {"AtStartWithLaterStart", {{"atStart", true}, {"extra", {{"startUtf16", 4}}}}},
    {"CaretAndStartDisagree", {{"extra", {{"caretUtf16", 9}, {"startUtf16", 1}}}}},
    {"RightKnownWithoutRight", {{"rightKnown", true}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, MalformedReads, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<ReadRow>& info) { return std::string(info.param.name); });

TEST(SessionFrame, InspectTargetSetsNoTimerAndReplyNeedsItsStamp) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.type_word("hello"), "InspectTarget");
  Json stale = inspect;
  stale["requestId"] = 2;
  EXPECT_EQ(host.reply("TargetInfo", stale, kSnapshotField), Json::array());
  host.advance(60000);
  EXPECT_EQ(kinds(host.reply("TargetInfo", inspect, kSnapshotField)), Kinds{"ReadText"});
}

}  // namespace
}  // namespace kolvi
