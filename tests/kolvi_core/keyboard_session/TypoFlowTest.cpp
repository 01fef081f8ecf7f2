// The typo check of a kept word in a field the host reads only by keys
// (Windows hosts): spelling questions, the verify read and the fix.
#include <gtest/gtest.h>

#include "kolvi_core/keyboard_session/SessionHost.h"

namespace kolvi {
namespace {

using test::first;
using test::kinds;
using Kinds = std::vector<std::string>;

const Json kKeysField = {{"status", "ok"}, {"mode", "keys"}, {"canBackspace", true}};

// Answers spelling questions: "wrold" is unknown, its guesses are "world".
Json typo_answers(const Json& check) {
  Json answers = Json::array();
  for (const Json& q : check.at("questions")) {
    Json a{{"id", q.at("id")}};
    const std::string kind = q.at("kind");
    if (kind == "guesses") a["guesses"] = Json::array({"world"});
    else if (kind == "correction") a["correction"] = nullptr;
    else a["known"] = q.at("word") != "wrold";
    answers.push_back(a);
  }
  return answers;
}

TEST(SessionTypo, KeysFieldTypoReadBackAndFixed) {
  test::SessionHost host;
  host.start(Json::object(), Json{{"os", "windows"}, {"personalSpellcheckLanguages", {"en", "de", "de"}}});
  const Json inspect = first(host.type_word("wrold"), "InspectTarget");
  Json commands = host.reply("TargetInfo", inspect, kKeysField);
  std::vector<Json> checks;
  for (int round = 0; round < 4 && !commands.empty() && commands[0].at("command") == "CheckSpelling"; ++round) {
    checks.push_back(commands[0]);
    commands = host.reply("SpellReply", commands[0], {{"status", "ok"}, {"answers", typo_answers(commands[0])}});
  }
  ASSERT_FALSE(checks.empty());
  // The typo questions: known, guesses, then one other language (German once, English is the word's own).
  const Json& typo_check = checks.back().at("questions");
  ASSERT_GE(typo_check.size(), 3u) << typo_check.dump();
  EXPECT_EQ(typo_check[0].at("kind"), "known");
  EXPECT_EQ(typo_check[1].at("kind"), "guesses");
  EXPECT_EQ(typo_check[2], Json::parse(R"({"id":"q3","kind":"knownOther","language":"de","word":"wrold"})"));
  ASSERT_EQ(kinds(commands), Kinds{"ReadText"}) << commands.dump();
  EXPECT_EQ(commands[0].at("mode"), "verify");
  EXPECT_EQ(commands[0].at("leftLimitUtf16"), 64);
  EXPECT_EQ(commands[0].at("expectedSuffix"), "wrold ");

  const Json prepared = host.reply("TextRead", commands[0], {{"status", "ok"}, {"snapshotToken", "s"}, {"left", "so wrold "}});
  const Json& prepare = first(prepared, "PrepareEdit");
  EXPECT_EQ(prepare.at("reason"), "typo");
  EXPECT_EQ(prepare.at("expectedText"), "wrold ");
  EXPECT_EQ(prepare.at("replacement"), "world ");
  EXPECT_EQ(prepare.at("allowedMethods"), Json::array({"backspace"}));
}

TEST(SessionTypo, TypoFixNeedsAWholeWord) {
  test::SessionHost host;
  host.start(Json::object(), Json{{"os", "windows"}});
  const Json inspect = first(host.type_word("wrold"), "InspectTarget");
  Json commands = host.reply("TargetInfo", inspect, kKeysField);
  for (int round = 0; round < 4 && !commands.empty() && commands[0].at("command") == "CheckSpelling"; ++round) {
    commands = host.reply("SpellReply", commands[0], {{"status", "ok"}, {"answers", typo_answers(commands[0])}});
  }
  ASSERT_EQ(kinds(commands), Kinds{"ReadText"}) << commands.dump();
  // "swrold " holds "wrold " but not as a word of its own.
  EXPECT_EQ(host.reply("TextRead", commands[0], {{"status", "ok"}, {"snapshotToken", "s"}, {"left", "swrold "}}), Json::array());
}

TEST(SessionTypo, SpellingTimeOutCountsAsNoAnswer) {
  test::SessionHost host;
  host.start(Json{{"fixTypos", false}}, Json{{"os", "windows"}});
  const Json inspect = first(host.type_word("wrold"), "InspectTarget");
  const Json commands = host.reply("TargetInfo", inspect, kKeysField);
  ASSERT_EQ(kinds(commands), (Kinds{"CheckSpelling", "ScheduleTimer"}));
  const Json& timer = commands[1];
  host.advance(15);
  const Json timed_out = host.reply("TimerFired", timer, {{"timerId", timer.at("timerId")}});
  ASSERT_FALSE(timed_out.empty());
  EXPECT_EQ(timed_out[0].at("command"), "Cancel");
  EXPECT_EQ(timed_out[0].at("reason"), "timeout");
}

// With a scoring model the candidates go to the host's model; its scores
// settle the fix, and a time-out falls back to the decision without a model.
TEST(SessionTypo, ScorerRound) {
  for (const bool answered : {true, false}) {
    test::SessionHost host;
    host.start(Json::object(), Json{{"os", "windows"}, {"typoModelId", "qwen3-0.6b"}});
    const Json inspect = first(host.type_word("wrold"), "InspectTarget");
    Json commands = host.reply("TargetInfo", inspect, kKeysField);
    for (int round = 0; round < 4 && !commands.empty() && commands[0].at("command") == "CheckSpelling"; ++round) {
      commands = host.reply("SpellReply", commands[0], {{"status", "ok"}, {"answers", typo_answers(commands[0])}});
    }
    ASSERT_EQ(kinds(commands), (Kinds{"RunLocalModel", "ScheduleTimer"})) << commands.dump();
    const Json& ask = commands[0];
    EXPECT_EQ(ask.at("kind"), "scoreTypo");
    EXPECT_EQ(ask.at("modelId"), "qwen3-0.6b");
    EXPECT_EQ(ask.at("deadlineMs"), host.now() + 250);
    EXPECT_EQ(ask.at("options")[0], Json::parse(R"({"id":"a","text":"wrold"})"));
    EXPECT_EQ(ask.at("options")[1], Json::parse(R"({"id":"b","text":"world"})"));
    Json scores = Json::object();
    for (const Json& option : ask.at("options")) scores[option.at("id").get<std::string>()] = option.at("text") == "world" ? -5.0 : -30.0;
    Json next;
    if (answered) {
      // A reply of the wrong kind is not taken.
      EXPECT_EQ(host.reply("ModelReply", ask, {{"kind", "scoreRecheck"}, {"status", "ok"}, {"scores", scores}}), Json::array());
      next = host.reply("ModelReply", ask, {{"kind", "scoreTypo"}, {"status", "ok"}, {"scores", scores}});
    } else {
      host.advance(250);
      next = host.reply("TimerFired", commands[1], {{"timerId", commands[1].at("timerId")}});
      ASSERT_FALSE(next.empty());
      EXPECT_EQ(next[0].at("reason"), "timeout");
    }
    const Json& read = first(next, "ReadText");
    EXPECT_EQ(read.at("expectedSuffix"), "wrold ") << answered;
  }
}

}  // namespace
}  // namespace kolvi
