#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <utility>

#include "AutoKeyboard/LayoutFixCore.h"
#include "AutoKeyboard/LayoutFixSentence.h"
#include "ZandurexCore/AutoKeyboard/RequestKeys.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"
#include "ZandurexCore/support/Gate.h"
#include "bridge/CoreBridge.h"
#include "bridge/RefusalLedger.h"

namespace zandurex {
namespace {

using Decision = LayoutFixSentenceDecision;

AutoKeyboardSettings enRu() {
  AutoKeyboardSettings settings;
  settings.pairs = {"en-ru"};
  settings.neverWords = {"qwe"};
  settings.fixTypos = true;
  settings.transformations = {{"sig", "Best regards"}};
  return settings;
}

LayoutFixSentenceRequest sentence(const std::string& text, bool atStart = true) {
  return LayoutFixSentenceRequest(text, atStart, "us", test::usAndRu(), enRu());
}

TEST(SentenceCheck, ChecksTheWordsThenReplacesTheWrongLayout) {
  const LayoutFixCore core;
  auto request = sentence("ghbdtn ");
  const auto first = core.sentence(request);
  ASSERT_TRUE(first);
  const auto* check = std::get_if<Decision::Check>(&first->value);
  ASSERT_NE(check, nullptr);
  std::vector<LayoutFixAnswer> known;
  for (const auto& word : check->words) known.push_back({word, word.word == "привет", std::nullopt});
  request.known = known;
  EXPECT_EQ(core.sentence(request), (Decision{LayoutFixSentenceReplacement{0, 7, "ghbdtn ", "привет ", "ru", 1}}));
}

TEST(SentenceCheck, EmojiBeforeTheWordCountsTwoUnits) {
  const LayoutFixCore core;
  auto request = sentence("😀 ghbdtn ");
  const auto first = core.sentence(request);
  ASSERT_TRUE(first && std::holds_alternative<Decision::Check>(first->value));
  std::vector<LayoutFixAnswer> known;
  for (const auto& word : std::get<Decision::Check>(first->value).words) {
    known.push_back({word, word.word == "привет", std::nullopt});
  }
  request.known = known;
  const auto decided = core.sentence(request);
  ASSERT_TRUE(decided);
  const auto* replacement = std::get_if<LayoutFixSentenceReplacement>(&decided->value);
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->start, 3);
  EXPECT_EQ(replacement->original, "ghbdtn ");
}

TEST(SentenceCheck, TextThatMayGoOnBeforeAsksToReadMore) {
  EXPECT_EQ(LayoutFixCore().sentence(sentence("x", false)), (Decision{Decision::ReadMore{}}));
}

TEST(SentenceRequestShape, BuiltFromTheSettingsWithEmptyExchangeFields) {
  const auto request = sentence("x");
  EXPECT_EQ(request.pairs, enRu().pairs);
  EXPECT_EQ(request.neverWords, enRu().neverWords);
  EXPECT_TRUE(request.fixTypos);
  EXPECT_TRUE(request.transformations.empty());  // the settings' templates are not copied
  const nlohmann::json json = request;
  EXPECT_FALSE(json.contains("known"));
  EXPECT_FALSE(json.contains("preferredCyrillic"));
  EXPECT_EQ(json["judgments"], nlohmann::json::object());
  EXPECT_EQ(json["transformations"], nlohmann::json::array());
  EXPECT_EQ(json["transformationsOnly"], false);

  auto answered = request;
  answered.known = std::vector<LayoutFixAnswer>{};
  answered.judgments["4"] = "B";
  const nlohmann::json filled = answered;
  EXPECT_EQ(filled["known"], nlohmann::json::array());
  EXPECT_EQ(filled["judgments"], (nlohmann::json{{"4", "B"}}));
}

struct AnswerRow {
  const char* name;
  const char* answer;
  std::optional<Decision> expected;
};

const AnswerRow kAnswers[] = {
    {"CheckWithoutList", R"({"action":"check"})", Decision{Decision::Check{}}},
    {"AskJudge", R"({"action":"askJudge","offset":4,"a":"x","b":"y"})", Decision{Decision::AskJudge{4, "x", "y"}}},
    {"AskJudgeWithoutB", R"({"action":"askJudge","offset":4,"a":"x"})", std::nullopt},
    {"SwitchLayoutWithoutTarget", R"({"action":"switchLayout"})", std::nullopt},
    {"ReplaceWithoutSwitchOrPaste",
     R"({"action":"replace","start":1,"length":2,"original":"ab","text":"фи","wordsChanged":1})",
     Decision{LayoutFixSentenceReplacement{1, 2, "ab", "фи", std::nullopt, 1, false}}},
    {"ReplaceToPaste",
     R"({"action":"replace","start":0,"length":3,"original":"sig","text":"Best\nregards","wordsChanged":1,"paste":true,"switchTo":null})",
     Decision{LayoutFixSentenceReplacement{0, 3, "sig", "Best\nregards", std::nullopt, 1, true}}},
    {"ReplaceWithoutWordsChanged", R"({"action":"replace","start":1,"length":2,"original":"ab","text":"фи"})",
     std::nullopt},
    {"KeepInAnotherCase", R"({"action":"Keep"})", std::nullopt},
    {"UnknownAction", R"({"action":"wait"})", std::nullopt},
};

class SentenceAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(SentenceAnswer, MapsToADecision) {
  const auto& row = GetParam();
  EXPECT_EQ(Decision::from(CoreBridge::decode<Decision::CoreAnswer>(row.answer)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, SentenceAnswer, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return info.param.name; });

TEST(SentenceAsync, DecidesOnTheWorkerAndHandsTheAnswerThere) {
  std::promise<std::pair<std::optional<Decision>, std::thread::id>> promise;
  auto decided = promise.get_future();
  const LayoutFixCore core;  // outlives the call, as the interface asks
  core.sentenceAsync(sentence("x", false), {}, [&promise](std::optional<Decision> decision) {
    promise.set_value({std::move(decision), std::this_thread::get_id()});
  });
  ASSERT_TRUE(test::settles(decided));
  const auto [decision, thread] = decided.get();
  EXPECT_EQ(decision, (Decision{Decision::ReadMore{}}));
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(SentenceAsync, StoppedBeforeItsTurnNeverAsksTheCore) {
  const LayoutFixCore core;
  // The worker is held inside a first completion while the second request,
  // one the core would refuse, is stopped.
  test::Gate hold;
  std::promise<void> holding;
  core.sentenceAsync(sentence("x", false), {}, [&](std::optional<Decision>) {
    holding.set_value();
    hold.pass();
  });
  holding.get_future().wait();
  auto unreadable = sentence("x");
  unreadable.pairs = {"not a pair"};
  const auto refusals = RefusalLedger::shared().count("kolvi_layout_fix_sentence");
  std::stop_source stop;
  std::promise<std::optional<Decision>> second;
  auto decided = second.get_future();
  core.sentenceAsync(unreadable, stop.get_token(),
                     [&second](std::optional<Decision> decision) { second.set_value(std::move(decision)); });
  stop.request_stop();
  hold.open();
  ASSERT_TRUE(test::settles(decided));
  EXPECT_EQ(decided.get(), std::nullopt);
  EXPECT_EQ(RefusalLedger::shared().count("kolvi_layout_fix_sentence"), refusals);

  // Not stopped, the same request reaches the core and is refused there.
  std::promise<void> refused;
  core.sentenceAsync(unreadable, {}, [&refused](std::optional<Decision>) { refused.set_value(); });
  ASSERT_TRUE(test::settles(refused.get_future()));
  EXPECT_EQ(RefusalLedger::shared().count("kolvi_layout_fix_sentence"), refusals + 1);
}

}  // namespace
}  // namespace zandurex
