#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "Platform/audio/SoundFiles.h"
#include "audio/FileAudioCapture.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class FileAudioCaptureTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zandurex-file-XXXXXX";
    folder = mkdtemp(pattern);
    test::Sound quarter;
    quarter.samples.assign(4000, 0.25f);  // 0.25 s at 16 kHz
    test::writeSound(folder / "quarter.wav", quarter);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::vector<std::uint32_t> framesOf(std::size_t blocks) {
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, 5s, [&] { return frames.size() >= blocks; });
    return frames;
  }

  CaptureIOProc::BlockHandler collector() {
    return [this](OwnedPCMBlock block) {
      std::lock_guard lock(mutex);
      frames.push_back(block.frameCount);
      arrived.notify_all();
    };
  }

  std::filesystem::path folder;
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::uint32_t> frames;
};

TEST_F(FileAudioCaptureTest, QuarterSecondPlaysAsTwoFullBlocksAndAHalfOne) {
  FileAudioCapture capture(folder / "quarter.wav");
  EXPECT_EQ(capture.format(), (OwnedPCMFormat{PcmSampleFormat::float32, true, 1, 16000}));
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(capture.startBlocks(collector()), CaptureStart::started);
  EXPECT_EQ(framesOf(3), (std::vector<std::uint32_t>{1600, 1600, 800}));
  // Real time: the third block comes 200 ms after the first.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 190ms);
  std::this_thread::sleep_for(250ms);
  EXPECT_EQ(framesOf(3).size(), 3u);
}

TEST_F(FileAudioCaptureTest, EndedPlaybackStaysRecordedUntilStop) {
  FileAudioCapture capture(folder / "quarter.wav");
  ASSERT_EQ(capture.startBlocks(collector()), CaptureStart::started);
  framesOf(3);
  EXPECT_EQ(capture.startBlocks(collector()), CaptureStart::alreadyRunning);
  capture.stop();
  EXPECT_EQ(capture.startBlocks(collector()), CaptureStart::started);
}

TEST_F(FileAudioCaptureTest, SamplesAreDeliveredAt16kMono) {
  FileAudioCapture capture(folder / "quarter.wav");
  std::vector<float> samples;
  std::mutex lock;
  ASSERT_EQ(capture.startSamples([&](std::vector<float> part) {
    std::lock_guard guard(lock);
    samples.insert(samples.end(), part.begin(), part.end());
  }),
            CaptureStart::started);
  std::this_thread::sleep_for(400ms);
  capture.stop();
  EXPECT_EQ(samples.size(), 4000u);
  EXPECT_NEAR(samples[100], 0.25f, 1e-4);
}

TEST_F(FileAudioCaptureTest, MissingFileIsNotAvailable) {
  EXPECT_THROW(FileAudioCapture(folder / "missing.wav"), SystemFailure);
}

}  // namespace
}  // namespace zandurex
