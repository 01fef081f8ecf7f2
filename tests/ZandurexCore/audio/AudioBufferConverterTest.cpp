#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ZandurexCore/audio/JournalCapture.h"
#include "ZandurexCore/audio/SignalMaker.h"
#include "audio/AudioBufferConverter.h"
#include "audio/LazyAudioBufferConverter.h"

namespace zandurex {
namespace {

using test::floatBlock;
using test::sine;

// 48 kHz stereo in 480-frame blocks, the same tone on both channels.
std::vector<OwnedPCMBlock> stereoBlocks(double hertz, std::size_t blocks) {
  const auto tone = sine(hertz, 48000, 480 * blocks, 0.5);
  std::vector<OwnedPCMBlock> made;
  for (std::size_t b = 0; b < blocks; ++b) {
    std::vector<float> interleaved;
    for (std::size_t i = 0; i < 480; ++i) {
      interleaved.push_back(tone[b * 480 + i]);
      interleaved.push_back(tone[b * 480 + i]);
    }
    made.push_back(floatBlock(interleaved, 2, 48000));
  }
  return made;
}

TEST(AudioBufferConverterTest, StereoAt48kBecomesOneContinuousMonoStreamAt16k) {
  auto converter = AudioBufferConverter::make({PcmSampleFormat::float32, true, 2, 48000});
  ASSERT_TRUE(converter);
  std::vector<float> out;
  for (const auto& block : stereoBlocks(1000, 100)) {
    const auto part = converter->convert(block);
    out.insert(out.end(), part.begin(), part.end());
  }
  const auto tail = converter->flush();
  out.insert(out.end(), tail.begin(), tail.end());
  // One second in, one second out, and the tone kept its pitch and level.
  EXPECT_NEAR(static_cast<double>(out.size()), 16000, 2);
  const std::vector<float> middle(out.begin() + 2000, out.end() - 2000);
  EXPECT_NEAR(test::crossingHertz(middle, 16000), 1000, 5);
  EXPECT_NEAR(test::rms(middle), 0.5 / std::sqrt(2.0), 0.01);
}

TEST(AudioBufferConverterTest, SixteenKilohertzMonoPassesUnchanged) {
  auto converter = AudioBufferConverter::make({PcmSampleFormat::float32, true, 1, 16000});
  const std::vector<float> samples{0.5f, -0.25f, 0.125f};
  EXPECT_EQ(converter->convert(floatBlock(samples, 1, 16000)), samples);
  EXPECT_TRUE(converter->flush().empty());
}

TEST(AudioBufferConverterTest, SixteenBitSamplesAreScaledToFloat) {
  auto converter = AudioBufferConverter::make({PcmSampleFormat::int16, true, 1, 16000});
  OwnedPCMBlock block;
  block.format = {PcmSampleFormat::int16, true, 1, 16000};
  block.frameCount = 2;
  const std::int16_t values[] = {16384, -32768};
  block.buffers.push_back({1, std::vector<std::byte>(4)});
  std::memcpy(block.buffers[0].bytes.data(), values, 4);
  EXPECT_EQ(converter->convert(block), (std::vector<float>{0.5f, -1.0f}));
}

TEST(AudioBufferConverterTest, FlushWithNothingConvertedGivesNothing) {
  auto converter = AudioBufferConverter::make({PcmSampleFormat::float32, true, 1, 44100});
  EXPECT_TRUE(converter->flush().empty());
}

TEST(AudioBufferConverterTest, UnconvertibleFormatsGiveNoConverter) {
  EXPECT_FALSE(AudioBufferConverter::make({PcmSampleFormat::other, true, 1, 16000}));
  EXPECT_FALSE(AudioBufferConverter::make({PcmSampleFormat::float32, true, 1, 16000.0 * 300}));
  EXPECT_FALSE(AudioBufferConverter::make({PcmSampleFormat::float32, true, 0, 16000}));
}

TEST(AudioBufferConverterTest, BlockShorterThanItClaimsGivesNothing) {
  auto converter = AudioBufferConverter::make({PcmSampleFormat::float32, true, 1, 16000});
  auto block = floatBlock({1, 2, 3}, 1, 16000);
  block.frameCount = 4;
  EXPECT_TRUE(converter->convert(block).empty());
}

TEST(LazyAudioBufferConverterTest, FirstFormatDecidesAndFailureIsJournalledOnce) {
  test::JournalCapture journal;
  LazyAudioBufferConverter lazy;
  auto bad = floatBlock({1, 2}, 1, 16000);
  bad.format.sampleFormat = PcmSampleFormat::other;
  EXPECT_TRUE(lazy.convert(bad).empty());
  EXPECT_TRUE(lazy.convert(floatBlock({0.5f}, 1, 16000)).empty());
  EXPECT_TRUE(lazy.failedPermanently());
  EXPECT_EQ(journal.lines(), std::vector<std::string>{
                                 "конвертер: формат первого блока не сводится к целевому"});
}

TEST(LazyAudioBufferConverterTest, NoFormatBeforeAConverterFailsForGood) {
  LazyAudioBufferConverter lazy;
  EXPECT_EQ(lazy.resolved(std::nullopt), nullptr);
  EXPECT_EQ(lazy.resolved(OwnedPCMFormat::recognition()), nullptr);
}

TEST(LazyAudioBufferConverterTest, LaterFormatsAreNotCompared) {
  LazyAudioBufferConverter lazy;
  AudioBufferConverter* first = lazy.resolved(OwnedPCMFormat::recognition());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(lazy.resolved(OwnedPCMFormat{PcmSampleFormat::int16, true, 2, 44100}), first);
}

}  // namespace
}  // namespace zandurex
