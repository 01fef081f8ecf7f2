#include "live/SpeechChunkBuffer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>
#include <vector>

#include "ZandurexEngine/support/ScriptedDetector.h"

namespace zandurex::test {
namespace {

VadStreamEvent start(std::int64_t at) { return speechStart(at); }
VadStreamEvent end(std::int64_t at) { return speechEnd(at); }

// Samples whose values are their positions, so a slice tells where it came from.
std::vector<float> ramp(std::int64_t from, std::int64_t count) {
  std::vector<float> samples(static_cast<std::size_t>(count));
  for (std::int64_t index = 0; index < count; ++index) samples[index] = static_cast<float>(from + index);
  return samples;
}

struct Harness {
  Harness(std::map<int, VadStreamEvent> script, std::int64_t maxChunk = SpeechChunkBuffer::defaultMaxChunkSamples)
      : detector(std::make_shared<ScriptedDetector>(std::move(script))), buffer(detector, VadSettings{}, 4800, maxChunk) {}

  std::vector<SpeechChunkLifecycleEvent> appendRamp(std::int64_t count) {
    auto events = buffer.append(ramp(fed, count));
    fed += count;
    return events;
  }
  // One detector block per call, so that each block sees its own received end.
  std::vector<SpeechChunkLifecycleEvent> appendBlocks(int blocks, float value = 1.0f) {
    std::vector<SpeechChunkLifecycleEvent> events;
    for (int block = 0; block < blocks; ++block) {
      auto more = buffer.append(std::vector<float>(4096, value));
      fed += 4096;
      events.insert(events.end(), more.begin(), more.end());
    }
    return events;
  }

  std::shared_ptr<ScriptedDetector> detector;
  SpeechChunkBuffer buffer;
  std::int64_t fed = 0;
};

SpeechChunkLifecycleEvent closedWith(std::vector<float> samples, bool forced = false) {
  return SpeechChunkClosed{SpeechChunkEvent{std::move(samples), forced, 0}};
}

TEST(SpeechChunkBuffer, BlocksReachTheDetectorOnlyWhenComplete) {
  Harness harness({});
  EXPECT_TRUE(harness.appendRamp(4095).empty());
  EXPECT_EQ(harness.detector->calls, 0);
  harness.appendRamp(1);
  EXPECT_EQ(harness.detector->calls, 1);
}

TEST(SpeechChunkBuffer, OpensAtASpeechStartAndClosesAtTheEnd) {
  Harness harness({{0, end(10)}, {1, start(5000)}, {3, end(12000)}});
  EXPECT_FALSE(harness.buffer.openChunkSnapshot());
  const auto events = harness.appendRamp(4 * 4096 + 100);
  ASSERT_EQ(events.size(), 2u) << "an end without an open chunk says nothing";
  EXPECT_EQ(events[0], SpeechChunkLifecycleEvent(SpeechChunkStarted{ramp(5000, harness.fed - 5000)}));
  EXPECT_EQ(events[1], closedWith(ramp(5000, 7000)));
  EXPECT_FALSE(harness.buffer.openChunkSnapshot());
}

TEST(SpeechChunkBuffer, TooShortChunkClosesEmptyButCountsAsThePreviousChunk) {
  Harness harness({{0, start(1000)}, {1, end(3000)}, {2, start(10'000)}});
  const auto events = harness.appendRamp(3 * 4096);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1], SpeechChunkLifecycleEvent(SpeechChunkClosed{}));
  EXPECT_EQ(harness.buffer.openChunkSnapshot()->chunkID, 2);
  // The flushed chunk reaches back before the short chunk's end (3000).
  const auto flushed = harness.buffer.flush();
  ASSERT_TRUE(flushed);
  EXPECT_EQ(flushed->samples, ramp(0, harness.fed));
  EXPECT_EQ(flushed->overlapSamples, 3000);
  EXPECT_TRUE(flushed->mayOverlapPreviousChunk());
}

TEST(SpeechChunkBuffer, ASecondStartClosesTheOpenChunkInsteadOfLosingIt) {
  Harness harness({{0, start(1000)}, {2, start(9000)}});
  const auto events = harness.appendRamp(3 * 4096);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1], closedWith(ramp(1000, 8000)));
  EXPECT_EQ(events[2], SpeechChunkLifecycleEvent(SpeechChunkStarted{ramp(9000, harness.fed - 9000)}));
  EXPECT_EQ(harness.buffer.openChunkSnapshot()->chunkID, 2);
}

TEST(SpeechChunkBuffer, SilentChunkIsCutAtExactlyTheMaximum) {
  Harness harness({{0, start(0)}}, 4 * 4096);
  const auto events = harness.appendBlocks(5, 0.0f);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1], closedWith(std::vector<float>(4 * 4096, 0.0f), true));
  EXPECT_EQ(events[2], SpeechChunkLifecycleEvent(SpeechChunkStarted{}));
  EXPECT_EQ(harness.buffer.openChunkSnapshot()->chunkID, 2);
  EXPECT_EQ(harness.buffer.openChunkSnapshot()->samples.size(), 4096u);
}

TEST(SpeechChunkBuffer, CutFallsInTheMiddleOfAQuietFrameOfTheLastQuarter) {
  const std::int64_t max = 4 * 4096;
  std::vector<float> audio(static_cast<std::size_t>(max), 0.5f);
  const std::int64_t quietFrom = max - 4096 + 320 * 3;  // the fourth frame of the searched quarter
  std::fill(audio.begin() + quietFrom, audio.begin() + quietFrom + 320, 0.0f);
  EXPECT_EQ(SpeechChunkBuffer::forcedCutLength(audio, max / 4, 320, 0.35), quietFrom + 160);

  auto detector = std::make_shared<ScriptedDetector>(std::map<int, VadStreamEvent>{{0, start(0)}});
  SpeechChunkBuffer buffer(detector, VadSettings{}, 4800, max);
  std::vector<SpeechChunkLifecycleEvent> events;
  for (std::int64_t at = 0; at < max; at += 4096) {
    auto more = buffer.append(std::span<const float>(audio).subspan(at, 4096));
    events.insert(events.end(), more.begin(), more.end());
  }
  ASSERT_EQ(events.size(), 3u);
  const auto& closed = std::get<SpeechChunkClosed>(events[1]);
  ASSERT_TRUE(closed.chunk);
  EXPECT_EQ(static_cast<std::int64_t>(closed.chunk->samples.size()), quietFrom + 160);
  EXPECT_TRUE(closed.chunk->wasForcedByMaxDuration);
}

struct CutLengthRow {
  std::string name;
  std::vector<float> samples;
  std::int64_t searchSamples;
  std::int64_t expected;
};
void PrintTo(const CutLengthRow& row, std::ostream* out) { *out << row.name; }

class ForcedCutLength : public testing::TestWithParam<CutLengthRow> {};

const std::vector<CutLengthRow> cutLengthRows = {
    {"SearchNotShorterThanTheWindow", std::vector<float>(640, 1.0f), 640, 640},
    {"FewerThanTwoFrames", std::vector<float>(1000, 1.0f), 500, 1000},
    {"NoQuietFrame", std::vector<float>(2000, 1.0f), 1280, 2000},
    {"NoSearch", std::vector<float>(2000, 1.0f), 0, 2000},
};

TEST_P(ForcedCutLength, KeepsTheWholeWindow) {
  EXPECT_EQ(SpeechChunkBuffer::forcedCutLength(GetParam().samples, GetParam().searchSamples, 320, 0.35),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ForcedCutLength, testing::ValuesIn(cutLengthRows),
                         [](const auto& info) { return info.param.name; });

TEST(SpeechChunkBuffer, FlushAfterAForcedCutOverlapsThePreviousChunk) {
  Harness harness({{0, start(0)}}, 8 * 4096);
  harness.appendBlocks(9, 0.0f);  // cut at 32768, the new chunk holds one block
  const auto flushed = harness.buffer.flush();
  ASSERT_TRUE(flushed);
  EXPECT_EQ(flushed->overlapSamples, 24'000);
  EXPECT_EQ(static_cast<std::int64_t>(flushed->samples.size()), 24'000 + 4096);
  EXPECT_FALSE(harness.buffer.flush()) << "nothing is open any more";
}

TEST(SpeechChunkBuffer, FlushOfAChunkLongAfterThePreviousOneDoesNotOverlap) {
  Harness harness({{0, start(0)}, {1, end(6000)}, {8, start(30'000)}});
  harness.appendRamp(9 * 4096);
  const auto flushed = harness.buffer.flush();
  ASSERT_TRUE(flushed);
  EXPECT_EQ(flushed->overlapSamples, 0);
  EXPECT_EQ(flushed->samples, ramp(30'000, harness.fed - 30'000));
}

TEST(SpeechChunkBuffer, HeadIsTrimmedInStepsOfTenSecondsKeepingTheLastTwo) {
  Harness harness({{47, start(100)}}, 1'000'000);
  harness.appendRamp(47 * 4096);  // 192,512 samples, no chunk: 160,512 go
  const auto events = harness.appendRamp(4096);
  ASSERT_EQ(events.size(), 1u);
  const auto& started = std::get<SpeechChunkStarted>(events[0]);
  EXPECT_EQ(started.leadIn, ramp(160'512, harness.fed - 160'512)) << "the lead-in starts where the audio is retained";
}

}  // namespace
}  // namespace zandurex::test
