#include <string>
#include <vector>

#include "Dictation/DictationControllerHarness.h"

namespace zandurex::test {
namespace {

using Kind = DictationController::State::Kind;

TEST_F(DictationControllerTest, ChunksAreRecognisedStrictlyInOrderWhileTheFirstIsSlow) {
  startRecording();
  recognizer.hold(1);
  for (int number = 1; number <= 3; ++number) controller->recognize(chunk(number));
  ASSERT_TRUE(drainUntil([&] { return !recognizer.startedChunks().empty(); }));
  queue.drain();
  EXPECT_EQ(recognizer.startedChunks(), std::vector<int>{1}) << "later chunks wait for the first";
  EXPECT_TRUE(controller->pieces().empty());

  recognizer.release(1);
  ASSERT_TRUE(drainUntil([&] { return controller->pieces().size() == 3; }));
  EXPECT_EQ(recognizer.startedChunks(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(controller->pieces(), (std::vector<std::string>{"chunk 1", "chunk 2", "chunk 3"}));
  EXPECT_TRUE(journalHas("надиктовка: кусок 3 — 0.5 с звука, ждал очереди 0.0 с, распознан за 0.0 с, по ходу речи"));
  EXPECT_EQ(admission.claims, 3);
  EXPECT_EQ(admission.releases, 3);
}

// A cancel gives back the claims of the chunks still waiting at once; the
// chunk being recognised keeps its claim until its work ends; nothing is
// given back twice and no late text reaches the next dictation.
TEST_F(DictationControllerTest, CancelReleasesEveryClaimOnceAndLateTextsAreDropped) {
  startRecording();
  recognizer.hold(1);
  for (int number = 1; number <= 3; ++number) controller->recognize(chunk(number));
  ASSERT_TRUE(drainUntil([&] { return !recognizer.startedChunks().empty(); }));
  ASSERT_EQ(admission.claims, 3);

  clock += 1;
  controller->cancelRecording();
  EXPECT_EQ(controller->state().kind(), Kind::idle);
  EXPECT_EQ(admission.releases, 2);
  EXPECT_TRUE(journalHas("надиктовка: отменено, текст не вставлен"));

  controller->handlePress(HotkeyCombo::optionSpace, DictationPressSource::hotkey);
  controller->beginRecordingSession(HotkeyCombo::optionSpace);
  recognizer.release(1);
  ASSERT_TRUE(drainUntil([&] { return admission.releases == 3; }));
  queue.drain();
  EXPECT_TRUE(controller->pieces().empty());
  EXPECT_EQ(recognizer.startedChunks(), std::vector<int>{1}) << "cancelled chunks are never recognised";
  EXPECT_EQ(admission.releases, 3);
  EXPECT_DOUBLE_EQ(controller->recognizeElapsed(), 0) << "time of the old dictation is not counted";
}

TEST_F(DictationControllerTest, StopWaitsForTheQueuedChunksBeforeTheSessionEnds) {
  startRecording();
  recognizer.hold(1);
  recognizer.hold(2);
  controller->recognize(chunk(1));
  controller->recognize(chunk(2));
  ASSERT_TRUE(drainUntil([&] { return recognizer.startedChunks().size() == 1; }));
  clock += 1;
  controller->stopHoldToTalk();
  recognizer.release(1);
  ASSERT_TRUE(drainUntil([&] { return recognizer.startedChunks().size() == 2; }));
  EXPECT_EQ(controller->state().kind(), Kind::finishing);
  EXPECT_TRUE(journalHas("надиктовка: кусок 1 — 0.5 с звука, ждал очереди 0.0 с, распознан за 1.0 с, по ходу речи"));

  recognizer.release(2);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));
  EXPECT_TRUE(controller->pieces().empty()) << "the finishing road took the pieces";
  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"chunk 1 chunk 2"}));
  EXPECT_TRUE(journalHas("надиктовка: кусок 2 — 0.5 с звука, ждал очереди 1.0 с, распознан за 0.0 с, после стопа"));
}

struct OverlapRow {
  std::string name;
  std::vector<std::string> earlierPieces;
  std::int64_t overlapSamples;
  std::string recognised;
  std::string expectedPiece;
};

class DictationOverlapTest : public DictationControllerTest, public ::testing::WithParamInterface<OverlapRow> {};

// Recognitions here carry no word timings, so an overlap falls back to the
// text join of the previous piece.
TEST_P(DictationOverlapTest, OverlapIsCutOnlyWhereTheChunkRepeatsAudio) {
  const auto& row = GetParam();
  std::vector<std::string> texts = row.earlierPieces;
  texts.push_back(row.recognised);
  DictationRecognizer record = recognizer.record();
  record.transcribe = [texts](std::span<const float> samples) {
    return RecognizedAudio{texts.at(std::size_t(samples.front())), {}};
  };
  controller.reset();
  makeController(std::move(record));
  startRecording();
  for (std::size_t index = 0; index < row.earlierPieces.size(); ++index) controller->recognize(chunk(int(index)));
  auto last = chunk(int(row.earlierPieces.size()));
  last.overlapSamples = row.overlapSamples;
  controller->recognize(last);
  ASSERT_TRUE(drainUntil([&] { return controller->pieces().size() == texts.size(); }));
  EXPECT_EQ(controller->pieces().back(), row.expectedPiece);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DictationOverlapTest,
    ::testing::Values(
        OverlapRow{"NoOverlapKeepsRepeatedWords", {"we met at the station"}, 0, "the station was empty",
                   "the station was empty"},
        OverlapRow{"OverlapDropsTheRepeatedWords", {"we met at the station"}, 16'000, "the station was empty",
                   "was empty"},
        OverlapRow{"OverlapWithoutEarlierPieceKeepsAll", {}, 16'000, "the station was empty",
                   "the station was empty"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DictationControllerTest, BlankRecognitionGivesNoPiece) {
  DictationRecognizer record = recognizer.record();
  record.transcribe = [](std::span<const float>) { return RecognizedAudio{" \n ", {}}; };
  controller.reset();
  makeController(std::move(record));
  startRecording();
  controller->recognize(chunk(1));
  controller->recognize(chunk(2));
  ASSERT_TRUE(drainUntil([&] { return admission.releases == 2; }));
  EXPECT_TRUE(controller->pieces().empty());
}

TEST_F(DictationControllerTest, FailedRecognitionIsJournalledAndTheNextChunkGoesOn) {
  DictationRecognizer record = recognizer.record();
  record.transcribe = [](std::span<const float> samples) {
    if (samples.front() == 1) throw std::runtime_error("декодер упал");
    return RecognizedAudio{"chunk 2", {}};
  };
  controller.reset();
  makeController(std::move(record));
  startRecording();
  controller->recognize(chunk(1));
  controller->recognize(chunk(2));
  ASSERT_TRUE(drainUntil([&] { return controller->pieces().size() == 1; }));
  EXPECT_EQ(controller->pieces(), std::vector<std::string>{"chunk 2"});
  EXPECT_TRUE(journalHas("надиктовка: кусок не распознан — декодер упал"));
  EXPECT_FALSE(controller->recognitionFailed());
}

}  // namespace
}  // namespace zandurex::test
