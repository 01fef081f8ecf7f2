#include <gtest/gtest.h>

#include <vector>

#include "ZandurexCore/audio/SignalMaker.h"
#include "audio/AudioCapture.h"
#include "audio/AudioSourceFailure.h"

namespace zandurex {
namespace {

// A capture that delivers the blocks the test hands it, on the test's thread.
class ScriptedCapture final : public AudioCapture {
 public:
  explicit ScriptedCapture(OwnedPCMFormat format) : format_(format) {}
  ~ScriptedCapture() override { stop(); }

  OwnedPCMFormat format() const override { return format_; }
  CaptureStart startBlocks(CaptureIOProc::BlockHandler onBlock, CaptureEndHandler) override {
    if (onBlock_) return CaptureStart::alreadyRunning;
    onBlock_ = std::move(onBlock);
    ++starts;
    return CaptureStart::started;
  }
  void deliver(OwnedPCMBlock block) { onBlock_(std::move(block)); }
  int starts = 0;

 protected:
  void stopCapture() override { onBlock_ = nullptr; }

 private:
  OwnedPCMFormat format_;
  CaptureIOProc::BlockHandler onBlock_;
};

TEST(AudioCaptureTest, UnconvertibleFormatFailsBeforeTheDeviceIsTouched) {
  ScriptedCapture capture({PcmSampleFormat::other, true, 1, 16000});
  try {
    (void)capture.startSamples([](std::vector<float>) {});
    FAIL() << "started";
  } catch (const AudioSourceFailure& failure) {
    EXPECT_EQ(failure.kind(), AudioSourceFailure::Kind::formatNotConvertible);
    EXPECT_EQ(failure.payload(), "1 ch, 16000 Hz, other, interleaved");
  }
  EXPECT_EQ(capture.starts, 0);
}

TEST(AudioCaptureTest, SamplesAreConvertedAndTheTailIsHandedOverAtStop) {
  ScriptedCapture capture({PcmSampleFormat::float32, true, 1, 48000});
  std::vector<float> received;
  int calls = 0;
  ASSERT_EQ(capture.startSamples([&](std::vector<float> samples) {
    ++calls;
    EXPECT_FALSE(samples.empty());
    received.insert(received.end(), samples.begin(), samples.end());
  }),
            CaptureStart::started);
  const auto tone = test::sine(440, 48000, 4800, 0.5);
  for (std::size_t at = 0; at < tone.size(); at += 480) {
    capture.deliver(test::floatBlock({tone.begin() + at, tone.begin() + at + 480}, 1, 48000));
  }
  const std::size_t beforeStop = received.size();
  capture.stop();
  EXPECT_GT(received.size(), beforeStop);
  EXPECT_NEAR(static_cast<double>(received.size()), 1600, 2);
  EXPECT_GT(calls, 1);
}

TEST(AudioCaptureTest, SecondSamplesStartReportsTheRunningCapture) {
  ScriptedCapture capture(OwnedPCMFormat::recognition());
  ASSERT_EQ(capture.startSamples([](std::vector<float>) {}), CaptureStart::started);
  EXPECT_EQ(capture.startSamples([](std::vector<float>) { FAIL(); }), CaptureStart::alreadyRunning);
  capture.deliver(test::floatBlock({0.25f}, 1, 16000));
}

}  // namespace
}  // namespace zandurex
