#include "recognition/PCMSamples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zandurex {
namespace {

std::vector<std::byte> bytesOf(const std::vector<float>& samples) {
  std::vector<std::byte> bytes(samples.size() * sizeof(float));
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

TEST(PCMSamples, OneSecondRoundTripsThroughABlock) {
  std::vector<float> second(16000);
  for (std::size_t i = 0; i < second.size(); ++i) second[i] = static_cast<float>(i % 200) / 100.0f - 1.0f;
  const auto block = PCMSamples::buffer(second);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->format, OwnedPCMFormat::recognition());
  EXPECT_EQ(block->frameCount, 16000u);
  EXPECT_EQ(PCMSamples::floats(*block), second);
  EXPECT_EQ(PCMSamples::buffer({}), std::nullopt);
}

struct FloatsRow {
  const char* name;
  OwnedPCMBlock block;
  std::vector<float> expected;
};

class FloatsTest : public testing::TestWithParam<FloatsRow> {};

TEST_P(FloatsTest, TakesTheFirstChannelOfFloatData) {
  EXPECT_EQ(PCMSamples::floats(GetParam().block), GetParam().expected);
}

const OwnedPCMFormat kStereoPlanar{PcmSampleFormat::float32, false, 2, 16000};
const OwnedPCMFormat kStereoInterleaved{PcmSampleFormat::float32, true, 2, 16000};
const OwnedPCMFormat kInt16{PcmSampleFormat::int16, false, 1, 16000};

const FloatsRow kRows[] = {
    {"NoFramesWhateverTheBytes", {{}, OwnedPCMFormat::recognition(), 0, {{1, bytesOf({0.5f, 0.25f})}}}, {}},
    {"PlanarStereoGivesTheFirstBuffer",
     {{}, kStereoPlanar, 2, {{1, bytesOf({0.1f, 0.2f})}, {1, bytesOf({0.9f, 0.8f})}}},
     {0.1f, 0.2f}},
    {"InterleavedStereoGivesEveryOtherSample",
     {{}, kStereoInterleaved, 2, {{2, bytesOf({0.1f, 0.9f, 0.2f, 0.8f})}}},
     {0.1f, 0.2f}},
    {"IntegerSamplesAreNoFloatData", {{}, kInt16, 1, {{1, std::vector<std::byte>(2)}}}, {}},
    {"FewerBytesThanFramesGivesNothing", {{}, OwnedPCMFormat::recognition(), 3, {{1, bytesOf({0.1f})}}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Blocks, FloatsTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<FloatsRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandurex
