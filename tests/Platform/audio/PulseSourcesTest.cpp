#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "Platform/audio/PulseTestSupport.h"
#include "support/TemporaryFolder.h"
#include "audio/AudioActivityMonitor.h"
#include "audio/AudioSourceLister.h"
#include "audio/DictationMicrophoneCache.h"
#include "audio/PulseAudioSystem.h"
#include "concurrency/ManualMainQueue.h"
#include "concurrency/SerialExecutor.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

double crossingHertz(const std::vector<float>& samples) {
  std::size_t rising = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rising += samples[i - 1] < 0 && samples[i] >= 0;
  return static_cast<double>(rising) * 16000 / static_cast<double>(samples.size());
}

class PulseSourcesTest : public testing::Test {
 protected:
  void SetUp() override { ZANDUREX_REQUIRE_AUDIO(); }

  // Plays a tone into the null sink under an application identity of its own.
  std::unique_ptr<test::ChildCommand> play(const std::string& id, const std::string& name,
                                           double hertz) {
    return std::make_unique<test::ChildCommand>(std::vector<std::string>{
        "paplay", "--latency-msec=30", "--device=testsink", "--client-name=" + name,
        "--property=application.id=" + id, test::writeTone(folder.path(), id, hertz, 10).string()});
  }

  std::optional<ListedApplication> listed(const std::string& id) {
    for (auto& row : AudioSourceLister::listApplications(system)) {
      if (row.source.identifier() == id) return row;
    }
    return std::nullopt;
  }

  PulseAudioSystem system;
  test::TemporaryFolder folder;
};

TEST_F(PulseSourcesTest, InputDevicesAreSourcesButNotMonitors) {
  test::LoadedModule microphone(
      {"module-null-source", "source_name=fakemic", "description=Fake"});
  ASSERT_TRUE(microphone.loaded());
  const auto devices = system.devices();
  const auto monitor = std::find_if(devices.begin(), devices.end(),
                                    [](const auto& d) { return d.uid == "testsink.monitor"; });
  ASSERT_NE(monitor, devices.end());
  EXPECT_TRUE(monitor->isMonitor);
  const auto sources = AudioSourceLister::listInputDevices(system);
  EXPECT_NE(std::find(sources.begin(), sources.end(), AudioSource::inputDevice("fakemic", "Fake")),
            sources.end());
  EXPECT_EQ(std::find_if(sources.begin(), sources.end(),
                         [](const auto& s) { return s.identifier() == "testsink.monitor"; }),
            sources.end());
}

TEST_F(PulseSourcesTest, DefaultInputIsDescribed) {
  EXPECT_EQ(system.defaultInputDeviceUID(), "testsink.monitor");
  const auto info = InputDeviceInfo::current(system, "?");
  EXPECT_NE(info.name, "?");
  EXPECT_FALSE(info.isBluetooth);
  ASSERT_TRUE(info.volume);
  EXPECT_NEAR(*info.volume, 1.0f, 1e-3);
}

TEST_F(PulseSourcesTest, PlayingApplicationIsListedAndRecordingItYieldsOnlyItsSound) {
  const auto victim = play("org.test.Victim", "Victim", 440);
  const auto other = play("org.test.Other", "Other", 2000);
  ASSERT_TRUE(test::eventually(
      [&] {
        const auto row = listed("org.test.Victim");
        return row && row->isPlaying && listed("org.test.Other");
      },
      5s));
  EXPECT_EQ(listed("org.test.Victim")->source.displayName(), "Victim");
  EXPECT_EQ(AudioSourceLister::processObjects(system, "org.test.Victim").size(), 1u);

  AudioSourceLister lister(AudioSourceLister::SystemCalls::live(system));
  const auto capture = lister.open(AudioSource::application("org.test.Victim", "Victim"));
  test::SampleCollector collector;
  ASSERT_EQ(capture->startSamples(collector.samples()), CaptureStart::started);
  ASSERT_TRUE(collector.waitForSamples(16000, 5s));
  capture->stop();
  auto heard = collector.collected();
  const std::vector<float> last(heard.end() - 8000, heard.end());
  EXPECT_NEAR(crossingHertz(last), 440, 10);
}

TEST_F(PulseSourcesTest, ApplicationThatStopsPlayingEndsItsCapture) {
  auto victim = play("org.test.Short", "Short", 440);
  ASSERT_TRUE(test::eventually([&] { return listed("org.test.Short").has_value(); }, 5s));
  AudioSourceLister lister(AudioSourceLister::SystemCalls::live(system));
  const auto capture = lister.open(AudioSource::application("org.test.Short", "Short"));
  test::SampleCollector collector;
  ASSERT_EQ(capture->startSamples(collector.samples(), collector.end()), CaptureStart::started);
  ASSERT_TRUE(collector.waitForSamples(1600, 5s));
  victim.reset();  // the player is interrupted
  const auto ended = collector.waitForEnd(5s);
  ASSERT_TRUE(ended);
  EXPECT_EQ(*ended, SystemFailure::notAvailable("у «Short» сейчас нет звуковых процессов"));
  capture->stop();
}

TEST_F(PulseSourcesTest, SilentApplicationCannotBeOpened) {
  AudioSourceLister lister(AudioSourceLister::SystemCalls::live(system));
  EXPECT_THROW(lister.open(AudioSource::application("org.test.Absent", "Absent")), SystemFailure);
}

TEST_F(PulseSourcesTest, DeviceChangesAreReported) {
  std::atomic<int> changes{0};
  const auto watch = system.watchInputDevices([&] { ++changes; });
  ASSERT_TRUE(watch);
  test::LoadedModule microphone({"module-null-source", "source_name=plugged"});
  EXPECT_TRUE(test::eventually([&] { return changes > 0; }, 3s));
}

TEST_F(PulseSourcesTest, ActivityMonitorSeesAnApplicationStartPlaying) {
  SerialExecutor serial;
  ManualMainQueue timers;
  std::vector<std::string> lines;
  AudioActivityMonitor monitor(
      AudioActivityMonitor::Backend::live(system),
      [&](std::function<void()> task) { serial.post(std::move(task)); }, timers, 10s,
      [&](std::string_view) {});
  monitor.start();
  ASSERT_TRUE(test::eventually([&] { return monitor.snapshot({}).has_value(); }, 3s));
  const auto player = play("org.test.Meeting", "Meeting", 440);
  EXPECT_TRUE(test::eventually(
      [&] {
        const auto activity = monitor.snapshot({"org.test.Meeting"});
        return activity && activity->playingByBundle.contains("org.test.Meeting") &&
               activity->playingByBundle.at("org.test.Meeting");
      },
      5s));
}

TEST_F(PulseSourcesTest, DictationMicrophoneIsChosenRememberedAndRecorded) {
  test::LoadedModule microphone({"module-null-source", "source_name=dictation"});
  ASSERT_TRUE(microphone.loaded());
  ManualMainQueue mainQueue;
  DictationMicrophoneCache cache(system, mainQueue, DictationMicrophoneCache::liveFind(system));
  const std::optional<std::string> choice = "dictation";
  const auto record = [&](const DictationMicrophoneCache::Found& found) {
    auto capture = system.openInputDevice(found.uid, found.deviceID);
    test::SampleCollector collector;
    if (capture->startSamples(collector.samples()) != CaptureStart::started) return std::string();
    const bool heard = collector.waitForSamples(320, 3s);
    capture->stop();
    return heard ? found.uid : std::string();
  };
  EXPECT_EQ(cache.withMicrophone(choice, record), "dictation");
  // Unplugged, the choice falls back to the default input after a device change.
  microphone.unload();
  cache.forget();
  EXPECT_EQ(cache.withMicrophone(choice, record), "testsink.monitor");
}

}  // namespace
}  // namespace zandurex
