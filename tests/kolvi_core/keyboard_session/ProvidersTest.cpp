// The pieces of the provider exchange that need no host: option ids, spelling
// questions, answer lookup, score replies and the recheck margin.
#include <gtest/gtest.h>

#include "keyboard_session/Providers.h"

namespace kolvi::keyboard_session {
namespace {

TEST(SessionProviders, OptionIds) {
  EXPECT_EQ(providers::option_id(0), "a");
  EXPECT_EQ(providers::option_id(25), "z");
  EXPECT_EQ(providers::option_id(26), "option27");
}

TEST(SessionProviders, LayoutQuestionsKeepTheirNumbers) {
  const Json decision = Json::parse(R"({"check":[{"word":"привет","language":"ru","close":true},
      {"word":7,"language":"en","close":true},{"word":"hello","language":"en"}]})");
  const auto questions = providers::layout_questions(decision);
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0].id, "q1");
  EXPECT_EQ(questions[1].id, "q2");
  EXPECT_EQ(questions[1].kind, "correction");
  // The unusable element still uses up q3 and q4.
  EXPECT_EQ(questions[2].id, "q5");
  EXPECT_EQ(questions[2].kind, "known");
  EXPECT_TRUE(providers::layout_questions(Json::parse(R"({"check":"x"})")).empty());
}

TEST(SessionProviders, DuplicateAnswerIdsAnswerNothing) {
  const Question q1 = providers::question(0, "en", "teh", "known");
  const Question q2 = providers::question(1, "en", "teh", "guesses");
  const Json answers = Json::parse(R"([{"id":"q1","known":true},{"id":"q1","known":false},{"id":"q2","guesses":[]}])");
  EXPECT_EQ(providers::answer(&answers, q1), nullptr);
  ASSERT_NE(providers::answer(&answers, q2), nullptr);
  EXPECT_EQ(providers::answer(&answers, q2)->at("id"), "q2");
}

struct ScoresRow {
  const char* name;
  Json fields;
  std::size_t count;
  std::optional<std::vector<double>> scores;
};

void PrintTo(const ScoresRow& row, std::ostream* out) { *out << row.name; }

class ScoreReplies : public testing::TestWithParam<ScoresRow> {};

TEST_P(ScoreReplies, Read) {
  Event reply;
  reply.kind = EventKind::ModelReply;
  reply.fields = GetParam().fields;
  EXPECT_EQ(providers::scores(reply, GetParam().count), GetParam().scores);
}

const std::vector<ScoresRow> kScores = {
    {"AllOptions", Json::parse(R"({"status":"ok","scores":{"a":1,"b":-2.5}})"), 2, std::vector<double>{1.0, -2.5}},
    {"MissingOption", Json::parse(R"({"status":"ok","scores":{"a":1}})"), 2, std::nullopt},
    {"TextScore", Json::parse(R"({"status":"ok","scores":{"a":1,"b":"2"}})"), 2, std::nullopt},
    {"NotOk", Json::parse(R"({"status":"timeout","scores":{"a":1,"b":2}})"), 2, std::nullopt},
    {"ScoresNotObject", Json::parse(R"({"status":"ok","scores":[1,2]})"), 2, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rows, ScoreReplies, testing::ValuesIn(kScores),
                         [](const testing::TestParamInfo<ScoresRow>& info) { return std::string(info.param.name); });

struct WinnerRow {
  const char* name;
  std::vector<double> scores;
  std::optional<std::size_t> winner;
};

void PrintTo(const WinnerRow& row, std::ostream* out) { *out << row.name; }

class RecheckWinner : public testing::TestWithParam<WinnerRow> {};

TEST_P(RecheckWinner, Margin) { EXPECT_EQ(providers::recheck_winner(GetParam().scores), GetParam().winner); }

const std::vector<WinnerRow> kWinners = {
    {"LeadsByThreePointOne", {0.1, 2.0, 3.2}, 2},
    {"LeadsByTwoPointNine", {1.0, 3.9}, std::nullopt},
    {"LeadsByExactlyThree", {-4.0, -1.0}, 1},
    {"TieGoesToTheEarlier", {0.0, 5.0, 5.0}, 1},
    {"OnlyTheWord", {9.0}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rows, RecheckWinner, testing::ValuesIn(kWinners),
                         [](const testing::TestParamInfo<WinnerRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolvi::keyboard_session
