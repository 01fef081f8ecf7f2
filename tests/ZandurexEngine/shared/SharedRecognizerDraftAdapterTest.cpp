#include "shared/SharedRecognizerDraftAdapter.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <string>
#include <vector>

#include "concurrency/CancellationError.h"
#include "scheduling/RecognitionAdmission.h"

namespace zandurex::test {
namespace {

struct ExpiryRow {
  std::string name;
  std::size_t samples;
  double expectedSeconds;
};
void PrintTo(const ExpiryRow& row, std::ostream* out) { *out << row.name; }

class DraftExpiry : public testing::TestWithParam<ExpiryRow> {};

const std::vector<ExpiryRow> expiryRows = {
    {"NoAudio", 0, 0.25},
    {"JustUnderSixSeconds", 95'999, 0.25},
    {"SixSeconds", 96'000, 0.5},
    {"JustUnderTenSeconds", 159'999, 0.5},
    {"TenSeconds", 160'000, 1.0},
};

TEST_P(DraftExpiry, GrowsWithTheAudio) {
  EXPECT_EQ(SharedRecognizerDraftAdapter::expirySeconds(GetParam().samples), GetParam().expectedSeconds);
}

INSTANTIATE_TEST_SUITE_P(Table, DraftExpiry, testing::ValuesIn(expiryRows),
                         [](const auto& info) { return info.param.name; });

struct Harness {
  Harness()
      : scheduler(gate, [] { return 50.0; }),
        adapter(
            [this](std::span<const float> samples) -> std::optional<RecognizedAudio> {
              ++drafts;
              if (!engineGivesDrafts) return std::nullopt;
              return RecognizedAudio{std::to_string(samples.size()), {}};
            },
            scheduler, channel, [] { return 50.0; }) {}

  RecognitionAdmission gate;
  RecognitionWorkScheduler scheduler;
  RecognitionChannelID channel = RecognitionChannelID::random();
  std::atomic<int> drafts{0};
  bool engineGivesDrafts = true;
  SharedRecognizerDraftAdapter adapter;
};

TEST(SharedRecognizerDraftAdapter, RunsTheDraftAsDictationWork) {
  Harness harness;
  harness.scheduler.setDictationActive("session", true);  // other consumers' drafts would be refused
  EXPECT_EQ(harness.adapter.recognizeDraft(std::vector<float>(7), {}), "7");
  EXPECT_FALSE(harness.gate.draftClaimed());
}

TEST(SharedRecognizerDraftAdapter, NoDraftFromTheEngineOrTheSchedulerGivesNothing) {
  Harness harness;
  harness.engineGivesDrafts = false;
  EXPECT_FALSE(harness.adapter.recognizeDraftAudio(std::vector<float>(7), {}));
  EXPECT_EQ(harness.drafts, 1);
  const auto ticket = harness.scheduler.claimFinal(RecognitionConsumer::dictation, harness.channel);
  EXPECT_FALSE(harness.adapter.recognizeDraftAudio(std::vector<float>(7), {}));
  EXPECT_EQ(harness.drafts, 1) << "a declined draft never reaches the recogniser";
  harness.scheduler.cancelFinal(ticket);
}

TEST(SharedRecognizerDraftAdapter, CancelledCallerFails) {
  Harness harness;
  std::stop_source stop;
  stop.request_stop();
  EXPECT_THROW(harness.adapter.recognizeDraftAudio(std::vector<float>(7), stop.get_token()), CancellationError);
  EXPECT_EQ(harness.drafts, 0);
}

}  // namespace
}  // namespace zandurex::test
