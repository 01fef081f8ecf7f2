#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

#include "Platform/audio/PulseTestSupport.h"
#include "support/TemporaryFolder.h"
#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/AudioSourceFailure.h"
#include "audio/AudioSourceLister.h"
#include "audio/PulseAudioSystem.h"
#include "audio/PulseCapture.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path speechFile =
    std::filesystem::path(ZANDUREX_AUDIO_FIXTURES) / "speech16k.wav";

double crossingHertz(const std::vector<float>& samples, double rate) {
  std::size_t rising = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rising += samples[i - 1] < 0 && samples[i] >= 0;
  return static_cast<double>(rising) * rate / static_cast<double>(samples.size());
}

// The span of a signal from its first to its last sample louder than -40 dBFS.
std::pair<std::size_t, std::size_t> soundSpan(const std::vector<float>& samples) {
  const auto loud = [](float s) { return std::abs(s) > 0.01f; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  if (first == samples.end()) return {0, 0};
  return {static_cast<std::size_t>(first - samples.begin()),
          static_cast<std::size_t>(samples.rend() - last)};
}

class PulseCaptureTest : public testing::Test {
 protected:
  void SetUp() override { ZANDUREX_REQUIRE_AUDIO(); }

  std::unique_ptr<AudioCapture> open(const std::string& uid) {
    return system.openInputDevice(uid, system.deviceID(uid));
  }

  PulseAudioSystem system;
  test::SampleCollector collector;
};

TEST_F(PulseCaptureTest, MonitorYieldsThePlayedSpeechAt16kMono) {
  const auto capture = open("testsink.monitor");
  ASSERT_EQ(capture->format(), (OwnedPCMFormat{PcmSampleFormat::float32, true, 1, 16000}));
  ASSERT_EQ(capture->startSamples(collector.samples()), CaptureStart::started);
  // The recorder runs before the player; the player keeps a generous buffer
  // so that a busy machine does not make it stall.
  std::this_thread::sleep_for(200ms);
  ASSERT_EQ(test::runCommand({"paplay", "--latency-msec=250", "--device=testsink",
                              speechFile.string()}),
            0);
  std::this_thread::sleep_for(400ms);
  capture->stop();

  const auto played = test::readSound(speechFile).samples;
  const auto heard = collector.collected();
  const auto [playedFrom, playedTo] = soundSpan(played);
  const auto [heardFrom, heardTo] = soundSpan(heard);
  ASSERT_GT(heardTo, heardFrom);
  // The same duration of sound, to the sample at 16 kHz.
  EXPECT_NEAR(static_cast<double>(heardTo - heardFrom), static_cast<double>(playedTo - playedFrom),
              16);
  // And the same energy envelope in 20 ms frames from the first sound on.
  const auto playedLevels = test::envelope({played.begin() + playedFrom, played.begin() + playedTo}, 320);
  const auto heardLevels = test::envelope({heard.begin() + heardFrom, heard.begin() + heardTo}, 320);
  ASSERT_EQ(heardLevels.size(), playedLevels.size());
  std::size_t speaking = 0;
  double difference = 0;
  for (std::size_t i = 0; i < playedLevels.size(); ++i) {
    if (playedLevels[i] < -50) continue;
    ++speaking;
    difference = std::max(difference, std::abs(playedLevels[i] - heardLevels[i]));
  }
  EXPECT_GT(speaking, 100u);
  EXPECT_LT(difference, 0.5);

  const auto* pulse = dynamic_cast<const PulseCapture*>(capture.get());
  EXPECT_EQ(pulse->droppedBuffers(), 0);
  EXPECT_EQ(pulse->missedCycles(), 0);
}

TEST_F(PulseCaptureTest, StereoAt48kIsConvertedTo16kMono) {
  test::LoadedModule sink({"module-null-sink", "sink_name=hifi", "rate=48000", "channels=2"});
  ASSERT_TRUE(sink.loaded());
  test::TemporaryFolder folder;
  const auto tone = test::writeTone(folder.path(), "tone", 1000, 1.0, 48000, 2);
  const auto capture = open("hifi.monitor");
  EXPECT_EQ(capture->format(), (OwnedPCMFormat{PcmSampleFormat::float32, true, 2, 48000}));
  ASSERT_EQ(capture->startSamples(collector.samples()), CaptureStart::started);
  std::this_thread::sleep_for(200ms);
  ASSERT_EQ(test::runCommand({"paplay", "--latency-msec=250", "--device=hifi", tone.string()}), 0);
  std::this_thread::sleep_for(300ms);
  capture->stop();
  const auto heard = collector.collected();
  const auto [from, to] = soundSpan(heard);
  EXPECT_NEAR(static_cast<double>(to - from), 16000, 32);  // one second
  const std::vector<float> middle(heard.begin() + from + 2000, heard.begin() + from + 12000);
  EXPECT_NEAR(crossingHertz(middle, 16000), 1000, 10);
}

TEST_F(PulseCaptureTest, UnknownUIDIsNotFound) {
  try {
    system.deviceID("no-such-device");
    FAIL() << "found";
  } catch (const AudioSourceFailure& failure) {
    EXPECT_EQ(failure, AudioSourceFailure::deviceNotFound("no-such-device"));
  }
  AudioSourceLister lister(AudioSourceLister::SystemCalls::live(system));
  try {
    lister.open(AudioSource::inputDevice("no-such-device", "Nothing"));
    FAIL() << "opened";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure, SystemFailure::notAvailable("устройства no-such-device на этой машине нет"));
  }
  // An index that now names another device is not that device.
  EXPECT_THROW(system.openInputDevice("no-such-device", system.deviceID("testsink.monitor")),
               AudioSourceFailure);
}

TEST_F(PulseCaptureTest, DeviceThatVanishesEndsTheCaptureWithItsFailure) {
  test::LoadedModule sink({"module-null-sink", "sink_name=vanishing"});
  ASSERT_TRUE(sink.loaded());
  const auto capture = open("vanishing.monitor");
  ASSERT_EQ(capture->startSamples(collector.samples(), collector.end()), CaptureStart::started);
  std::this_thread::sleep_for(200ms);
  sink.unload();
  const auto ended = collector.waitForEnd(5s);
  ASSERT_TRUE(ended) << "the capture hangs";
  EXPECT_EQ(*ended, SystemFailure::notAvailable("запись микрофона: устройство исчезло"));
  capture->stop();
}

TEST_F(PulseCaptureTest, StalledConsumerDropsAreCountedAndJournalledOnce) {
  test::JournalCapture journal;
  PulseCapture capture(system.connection(),
                       {PulseCapture::Kind::inputDevice, "testsink.monitor",
                        {PcmSampleFormat::float32, true, 1, 16000}, std::nullopt, {}, false},
                       {4, 160});
  std::atomic<int> blocks{0};
  ASSERT_EQ(capture.startBlocks([&](OwnedPCMBlock) {
    if (blocks++ == 0) std::this_thread::sleep_for(1500ms);  // a consumer that stalls
  }),
            CaptureStart::started);
  // The null sink renders silence all the time, so its monitor keeps delivering.
  ASSERT_TRUE(test::eventually([&] { return blocks > 3; }, 5s));
  capture.stop();
  EXPECT_GT(capture.droppedBuffers(), 0);
  EXPECT_GE(capture.missedCycles(), capture.droppedBuffers());
  const auto lines = journal.lines();
  ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.starts_with("захват, за сеанс");
                          }),
            1);
  EXPECT_NE(lines.back().find("сброшенных " + std::to_string(capture.droppedBuffers())),
            std::string::npos)
      << lines.back();
}

TEST_F(PulseCaptureTest, SecondStartReportsTheRunningCapture) {
  const auto capture = open("testsink.monitor");
  ASSERT_EQ(capture->startSamples(collector.samples()), CaptureStart::started);
  test::SampleCollector second;
  EXPECT_EQ(capture->startSamples(second.samples()), CaptureStart::alreadyRunning);
  EXPECT_TRUE(collector.waitForSamples(1600, 3s));
  capture->stop();
  EXPECT_TRUE(second.collected().empty());
  // Stopped, it starts again.
  EXPECT_EQ(capture->startSamples(second.samples()), CaptureStart::started);
  EXPECT_TRUE(second.waitForSamples(160, 3s));
  capture->stop();
}

}  // namespace
}  // namespace zandurex
