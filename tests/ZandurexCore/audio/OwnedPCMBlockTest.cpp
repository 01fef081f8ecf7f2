#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "audio/IOCycleTracker.h"
#include "audio/OwnedPCMBlock.h"

namespace zandurex {
namespace {

const std::array<std::byte, 2048> memory{};

struct LayoutRow {
  std::string name;
  OwnedPCMFormat format;
  std::vector<PcmBufferView> buffers;
  std::uint32_t frames;
  std::optional<OwnedPCMBlockError> error;
};

const OwnedPCMFormat interleavedStereo{PcmSampleFormat::float32, true, 2, 48000};
const OwnedPCMFormat planarStereo{PcmSampleFormat::float32, false, 2, 48000};
const OwnedPCMFormat mono{PcmSampleFormat::float32, true, 1, 16000};

std::vector<LayoutRow> layoutRows() {
  const void* data = memory.data();
  return {
      {"InterleavedStereo", interleavedStereo, {{2, data, 2048}}, 256, std::nullopt},
      {"TwoMonoBuffersForInterleaved", interleavedStereo, {{1, data, 512}, {1, data, 512}}, 0,
       OwnedPCMBlockError::bufferLayoutMismatch()},
      {"OneStereoBufferForPlanar", planarStereo, {{2, data, 1024}}, 0,
       OwnedPCMBlockError::bufferLayoutMismatch()},
      {"TwoStereoBuffersForPlanar", planarStereo, {{2, data, 512}, {2, data, 512}}, 0,
       OwnedPCMBlockError::channelCountMismatch(2, 4)},
      {"UnequalPlanarBuffers", planarStereo, {{1, data, 1024}, {1, data, 1020}}, 0,
       OwnedPCMBlockError::inconsistentFrameCount(256, 255)},
      {"NotFrameAligned", mono, {{1, data, 6}}, 0,
       OwnedPCMBlockError::byteCountNotFrameAligned(0, 6, 4)},
      {"SizeWithoutData", mono, {{1, nullptr, 512}}, 0,
       OwnedPCMBlockError::missingBufferData(0, 512)},
      {"EmptyWithoutData", mono, {{1, nullptr, 0}}, 0, std::nullopt},
  };
}

class PcmLayoutCheckTest : public testing::TestWithParam<LayoutRow> {};

TEST_P(PcmLayoutCheckTest, ReportsFramesOrFirstViolation) {
  const auto& row = GetParam();
  const auto check = PcmLayoutCheck::of(row.buffers, row.format);
  EXPECT_EQ(check.error, row.error);
  if (row.error) {
    EXPECT_STREQ(check.error->what(), row.error->what());
  } else {
    EXPECT_EQ(check.frames, row.frames);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PcmLayoutCheckTest, testing::ValuesIn(layoutRows()),
                         [](const auto& info) { return info.param.name; });

TEST(OwnedPCMBlockErrorTest, TextNamesCaseAndFigures) {
  EXPECT_STREQ(OwnedPCMBlockError::byteCountNotFrameAligned(0, 6, 4).what(),
               "byteCountNotFrameAligned(bufferIndex: 0, byteCount: 6, bytesPerFrame: 4)");
}

TEST(OwnedPCMFormatTest, UsableFormatsAndFrameSizes) {
  EXPECT_FALSE((OwnedPCMFormat{PcmSampleFormat::other, true, 1, 16000}).isUsable());
  EXPECT_FALSE((OwnedPCMFormat{PcmSampleFormat::int16, true, 0, 16000}).isUsable());
  EXPECT_FALSE((OwnedPCMFormat{PcmSampleFormat::int16, true, 1, 0}).isUsable());
  EXPECT_EQ((OwnedPCMFormat{PcmSampleFormat::int16, true, 2, 44100}).bytesPerFrame(), 4u);
  EXPECT_EQ(planarStereo.bytesPerFrame(), 4u);
}

struct CycleRow {
  std::string name;
  std::vector<std::pair<std::optional<double>, std::uint32_t>> cycles;
  std::int64_t gaps;
};

class IOCycleTrackerTest : public testing::TestWithParam<CycleRow> {};

TEST_P(IOCycleTrackerTest, CountsLateStartsOnly) {
  IOCycleTracker tracker;
  for (const auto& [time, frames] : GetParam().cycles) tracker.noteCycle(time, frames);
  EXPECT_EQ(tracker.gaps(), GetParam().gaps);
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, IOCycleTrackerTest,
    testing::Values(CycleRow{"Continuous", {{0.0, 512}, {512.0, 512}}, 0},
                    CycleRow{"LateByMoreThanHalfASample", {{0.0, 512}, {512.6, 512}}, 1},
                    CycleRow{"LateByHalfASample", {{0.0, 512}, {512.5, 512}}, 0},
                    CycleRow{"Earlier", {{0.0, 512}, {400.0, 512}}, 0},
                    CycleRow{"NoSampleTime", {{0.0, 512}, {std::nullopt, 512}, {2000.0, 1}}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
