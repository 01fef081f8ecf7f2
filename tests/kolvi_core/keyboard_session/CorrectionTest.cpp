// Whole corrections through a scripted host: a word typed in the wrong
// layout in a terminal, the receipt, the undo slot and its 30 seconds.
#include <gtest/gtest.h>

#include "kolvi_core/keyboard_session/SessionHost.h"

namespace kolvi {
namespace {

using test::first;
using test::kinds;
using Kinds = std::vector<std::string>;

const Json kTerminal = {{"status", "ok"}, {"mode", "terminal"}, {"canBackspace", true}};

// Answers every spelling question: Russian words are known, others are not.
Json spell_answers(const Json& check) {
  Json answers = Json::array();
  for (const Json& q : check.at("questions")) {
    Json a{{"id", q.at("id")}};
    if (q.at("kind") == "correction") a["correction"] = nullptr;
    else a["known"] = q.at("language") == "ru";
    answers.push_back(a);
  }
  return answers;
}

// "ghbdtn" typed in a terminal on the US layout is "привет" on the Russian one.
Json prepared_fix(test::SessionHost& host, const std::string& os = "macos") {
  host.start(Json::object(), Json{{"terminalFallback", true}, {"os", os}});
  const Json inspect = first(host.type_word("ghbdtn"), "InspectTarget");
  Json commands = host.reply("TargetInfo", inspect, kTerminal);
  if (kinds(commands) == Kinds{"CheckSpelling", "ScheduleTimer"}) {
    const Json& check = commands[0];
    EXPECT_EQ(check.at("deadlineMs"), host.now() + 15);
    commands = host.reply("SpellReply", check, {{"status", "ok"}, {"answers", spell_answers(check)}});
  }
  return first(commands, "PrepareEdit");
}

TEST(SessionCorrection, TerminalWordFixedAndUndone) {
  test::SessionHost host;
  const Json prepare = prepared_fix(host);
  EXPECT_EQ(prepare.at("reason"), "layout");
  EXPECT_EQ(prepare.at("expectedText"), "ghbdtn ");
  EXPECT_EQ(prepare.at("replacement"), "привет ");
  EXPECT_EQ(prepare.at("allowedMethods"), Json::array({"backspace"}));
  EXPECT_EQ(prepare.at("expectedSuffix"), "ghbdtn ");
  EXPECT_EQ(prepare.at("switchTo"), "ru");
  EXPECT_EQ(prepare.at("expectedInputSeq"), 8);  // the space: Start is 1, the letters 2 to 7

  const Json applied = host.reply("EditPrepared", prepare, {{"status", "ok"}, {"preparedToken", "p1"}});
  ASSERT_EQ(kinds(applied), (Kinds{"ApplyEdit", "ScheduleTimer"}));
  EXPECT_EQ(applied[1].at("reason"), "sendWatch");
  EXPECT_EQ(applied[1].at("deadlineMs"), host.now() + 1000);

  // The host reports the layout the edit's switch brought.
  const Json done = host.reply("EditResult", applied[0], {{"status", "confirmed"}, {"method", "backspace"}, {"actualLayout", "ru"}});
  ASSERT_EQ(kinds(done), (Kinds{"ReportEffect", "ScheduleTimer", "PublishState"}));
  EXPECT_EQ(done[0].at("reason"), "layout");
  EXPECT_EQ(done[0].at("sound"), false);  // the default settings are silent
  EXPECT_FALSE(done[0].contains("extra"));
  EXPECT_EQ(done[1].at("reason"), "undoExpiry");
  EXPECT_EQ(done[1].at("deadlineMs"), host.now() + 30000);
  EXPECT_EQ(done[2], Json::parse(R"({"canRedo":false,"canUndo":true,"command":"PublishState"})"));

  const Json undo = host.send("ExplicitAction", {{"kind", "undo"}, {"targetToken", "t1"}});
  ASSERT_EQ(kinds(undo), Kinds{"PrepareEdit"}) << undo.dump();
  const Json& revert = undo[0];
  EXPECT_EQ(revert.at("reason"), "undo");
  EXPECT_EQ(revert.at("expectedText"), "привет ");
  EXPECT_EQ(revert.at("replacement"), "ghbdtn ");
  EXPECT_EQ(revert.at("switchTo"), "us");
}

struct WaitRow {
  const char* name;
  const char* os;
  std::uint64_t wait_ms;
};

void PrintTo(const WaitRow& row, std::ostream* out) { *out << row.name; }

class ModifierWait : public testing::TestWithParam<WaitRow> {};

// The host may hold a prepared edit while modifier keys are down; past the
// wait the session gives the edit up.
TEST_P(ModifierWait, ByPlatform) {
  test::SessionHost host;
  const Json prepare = prepared_fix(host, GetParam().os);
  Json timer{{"timerId", prepare.at("requestId")}};
  host.advance(GetParam().wait_ms - 1);
  EXPECT_EQ(host.reply("TimerFired", prepare, timer), Json::array());
  host.advance(1);
  const Json commands = host.reply("TimerFired", prepare, timer);
  ASSERT_EQ(kinds(commands), Kinds{"Cancel"});
  EXPECT_EQ(commands[0].at("reason"), "timeout");
}

const std::vector<WaitRow> kWaits = {{"Linux", "linux", 500}, {"Macos", "macos", 500}, {"Windows", "windows", 2000}};

INSTANTIATE_TEST_SUITE_P(Rows, ModifierWait, testing::ValuesIn(kWaits),
                         [](const testing::TestParamInfo<WaitRow>& info) { return std::string(info.param.name); });

TEST(SessionCorrection, UndoSlotLastsThirtySeconds) {
  test::SessionHost host;
  const Json prepare = prepared_fix(host);
  const Json applied = host.reply("EditPrepared", prepare, {{"status", "ok"}, {"preparedToken", "p1"}});
  host.reply("EditResult", applied[0], {{"status", "confirmed"}, {"method", "backspace"}});
  host.advance(29999);
  EXPECT_EQ(host.send("TargetChanged", {{"targetToken", "t1"}}), Json::array());
  host.advance(1);
  EXPECT_EQ(host.send("TargetChanged", {{"targetToken", "t1"}}),
            Json::parse(R"([{"canRedo":false,"canUndo":false,"command":"PublishState"}])"));
  // With the slot gone an undo sends nothing at all.
  EXPECT_EQ(host.send("ExplicitAction", {{"kind", "undo"}, {"targetToken", "t1"}}), Json::array());
}

TEST(SessionCorrection, KeyBetweenPrepareAndPreparedDropsTheEdit) {
  test::SessionHost host;
  const Json prepare = prepared_fix(host);
  const Json typed = host.key("0");
  ASSERT_EQ(kinds(typed), Kinds{"Cancel"});
  EXPECT_EQ(typed[0].at("reason"), "input");
  EXPECT_EQ(host.reply("EditPrepared", prepare, {{"status", "ok"}, {"preparedToken", "p1"}}), Json::array());
}

TEST(SessionCorrection, ReceiptTimeOutAndLateReceipt) {
  test::SessionHost host;
  const Json prepare = prepared_fix(host);
  const Json applied = host.reply("EditPrepared", prepare, {{"status", "ok"}, {"preparedToken", "p1"}});
  const Json& watch = applied[1];
  host.advance(999);
  EXPECT_EQ(host.reply("TimerFired", watch, {{"timerId", watch.at("timerId")}}), Json::array());
  host.advance(1);
  const Json timed_out = host.reply("TimerFired", watch, {{"timerId", watch.at("timerId")}});
  ASSERT_EQ(kinds(timed_out), (Kinds{"Cancel", "ReportEffect"}));
  EXPECT_EQ(timed_out[0].at("reason"), "sendWatchTimeout");
  EXPECT_EQ(timed_out[1].at("status"), "unconfirmed");
  // The receipt after the time-out finds no edit in flight.
  EXPECT_EQ(host.reply("EditResult", applied[0], {{"status", "confirmed"}, {"method", "backspace"}}), Json::array());
}

struct ReceiptRow {
  const char* name;
  Json result;
  Kinds commands;
  bool can_undo_after;
};

void PrintTo(const ReceiptRow& row, std::ostream* out) { *out << row.name; }

class Receipts : public testing::TestWithParam<ReceiptRow> {};

TEST_P(Receipts, Follow) {
  test::SessionHost host;
  const Json prepare = prepared_fix(host);
  const Json applied = host.reply("EditPrepared", prepare, {{"status", "ok"}, {"preparedToken", "p1"}});
  const Json commands = host.reply("EditResult", applied[0], GetParam().result);
  EXPECT_EQ(kinds(commands), GetParam().commands) << commands.dump();
  const Json undo = host.send("ExplicitAction", {{"kind", "undo"}, {"targetToken", "t1"}});
  EXPECT_EQ(!undo.empty(), GetParam().can_undo_after) << undo.dump();
}

const std::vector<ReceiptRow> kReceipts = {
    {"NotSentReportsNothing", {{"status", "notSent"}}, {}, false},
    {"UnknownStatusIgnored", {{"status", "maybe"}}, {}, false},
    {"UnconfirmedLeavesNoSlot", {{"status", "unconfirmed"}, {"method", "backspace"}}, {"ReportEffect"}, false},
    {"OtherMethodLeavesNoSlot", {{"status", "confirmed"}, {"method", "range"}}, {"ReportEffect"}, false},
    {"SentInTerminalCounts", {{"status", "sent"}, {"method", "backspace"}}, {"ReportEffect", "ScheduleTimer", "PublishState"}, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, Receipts, testing::ValuesIn(kReceipts),
                         [](const testing::TestParamInfo<ReceiptRow>& info) { return std::string(info.param.name); });

TEST(SessionCorrection, ConfirmedWithSoundNamesIt) {
  test::SessionHost host;
  host.start(Json{{"sound", true}}, Json{{"terminalFallback", true}});
  // Restarting keeps nothing of the earlier operation; run the fix again.
  const Json inspect = first(host.type_word("ghbdtn"), "InspectTarget");
  Json commands = host.reply("TargetInfo", inspect, kTerminal);
  if (!commands.empty() && commands[0].at("command") == "CheckSpelling") {
    commands = host.reply("SpellReply", commands[0], {{"status", "ok"}, {"answers", spell_answers(commands[0])}});
  }
  const Json applied = host.reply("EditPrepared", first(commands, "PrepareEdit"), {{"status", "ok"}, {"preparedToken", "p"}});
  const Json done = host.reply("EditResult", applied[0], {{"status", "confirmed"}, {"method", "backspace"}});
  EXPECT_EQ(first(done, "ReportEffect").at("extra"), Json::parse(R"({"soundName":"tink"})"));
  EXPECT_EQ(first(done, "ReportEffect").at("sound"), true);
}

TEST(SessionCorrection, ExternalInsertDropsTheSlot) {
  test::SessionHost host;
  const Json prepare = prepared_fix(host);
  const Json applied = host.reply("EditPrepared", prepare, {{"status", "ok"}, {"preparedToken", "p1"}});
  host.reply("EditResult", applied[0], {{"status", "confirmed"}, {"method", "backspace"}});
  EXPECT_EQ(host.send("ExplicitAction", {{"kind", "externalInsert"}, {"targetToken", "t1"}}),
            Json::parse(R"([{"canRedo":false,"canUndo":false,"command":"PublishState"}])"));
}

}  // namespace
}  // namespace kolvi
