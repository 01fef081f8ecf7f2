#include "live/LiveParakeetSession.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZandurexEngine/support/ScriptedWindowRecognizer.h"

namespace zandurex::test {
namespace {

struct Harness {
  Harness() : engine(std::make_shared<ScriptedWindowRecognizer>()) {}

  std::unique_ptr<LiveParakeetSession> start() {
    return std::make_unique<LiveParakeetSession>(engine, [this](const LiveParakeetUpdate& update) {
      published.push_back(update);
    });
  }

  std::shared_ptr<ScriptedWindowRecognizer> engine;
  std::vector<LiveParakeetUpdate> published;
};

struct TextRow {
  std::string name;
  std::string confirmed;
  std::string volatileText;
  std::string expected;
};
void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

class TextOfTheMoment : public testing::TestWithParam<TextRow> {};

const std::vector<TextRow> textRows = {
    {"ConfirmedOnly", "good", "", "good"},
    {"VolatileOnly", "", "morning", "morning"},
    {"Both", "good", "morning", "good morning"},
};

TEST_P(TextOfTheMoment, JoinsAndCleansTheTranscripts) {
  Harness harness;
  const auto session = harness.start();
  harness.engine->confirmed = GetParam().confirmed;
  harness.engine->volatileText = GetParam().volatileText;
  harness.engine->emit("window", {}, 0.4f);
  EXPECT_EQ(session->currentText(), GetParam().expected);
  ASSERT_EQ(harness.published.size(), 1u);
  EXPECT_EQ(harness.published[0], (LiveParakeetUpdate{GetParam().expected, false, 0.4f}));
}

INSTANTIATE_TEST_SUITE_P(Table, TextOfTheMoment, testing::ValuesIn(textRows),
                         [](const auto& info) { return info.param.name; });

TEST(LiveParakeetSession, FinalUpdateCarriesTheLastPublishedConfidence) {
  Harness harness;
  const auto session = harness.start();
  harness.engine->confirmed = "one";
  harness.engine->emit("a", {}, 0.4f);
  harness.engine->emit("b", {}, 0.7f);
  harness.engine->confirmed = "";
  harness.engine->emit("c", {}, 0.1f);  // nothing to show: no update, confidence kept
  harness.engine->finalText = "one two";
  const LiveParakeetUpdate final = session->finish();
  EXPECT_EQ(final, (LiveParakeetUpdate{"one two", true, 0.7f}));
  EXPECT_EQ(harness.published.size(), 3u);
  EXPECT_EQ(harness.published.back(), final);
  EXPECT_EQ(harness.engine->cleanups, 1);
  harness.engine->confirmed = "late";
  harness.engine->emit("late");
  EXPECT_EQ(harness.published.size(), 3u) << "nothing after the final update";
}

TEST(LiveParakeetSession, FinishBeforeAnyUpdateHasNoConfidence) {
  Harness harness;
  harness.engine->finalText = "";
  const auto session = harness.start();
  session->append({});
  EXPECT_TRUE(harness.engine->pieces.empty());
  EXPECT_EQ(session->finish(), (LiveParakeetUpdate{"", true, std::nullopt}));
}

TEST(LiveParakeetSession, FailedFinishStillCleansUpAndPublishesNothing) {
  Harness harness;
  harness.engine->failFinish = true;
  const auto session = harness.start();
  EXPECT_THROW(session->finish(), std::runtime_error);
  EXPECT_EQ(harness.engine->cleanups, 1);
  EXPECT_TRUE(harness.published.empty());
}

TEST(LiveParakeetSession, FailedStartMakesNoSession) {
  Harness harness;
  harness.engine->failStart = true;
  EXPECT_THROW(harness.start(), std::runtime_error);
}

}  // namespace
}  // namespace zandurex::test
