#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "Dictation/RecordingCapture.h"
#include "Zandurex/Dictation/DictationTestSupport.h"
#include "ZandurexCore/audio/FakeAudioSystem.h"
#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/AudioSourceLister.h"
#include "audio/DictationMicrophoneCache.h"
#include "concurrency/CancellationError.h"
#include "system/SystemFailure.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

std::vector<float> constant(std::size_t count, float value) { return std::vector<float>(count, value); }

std::vector<float> tone(std::size_t count, float amplitude) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / 16000));
  }
  return samples;
}

class RecordingCaptureTest : public testing::Test {
 protected:
  // Starts an attempt that collects the samples and counts first sounds; the
  // announcement's done is kept for the test to call.
  void start(std::int64_t attenuation = 30, std::unique_ptr<BlockConverting> converter = nullptr) {
    if (!converter) converter = std::make_unique<LazyAudioBufferConverter>();
    capture.start(
        input, std::move(converter), nullptr, attenuation,
        [this](std::stop_token, std::function<void()> done) {
          ++announcements;
          announcementDone = std::move(done);
        },
        [this](std::vector<float> samples) {
          handlerThreads.push_back(std::this_thread::get_id());
          received.insert(received.end(), samples.begin(), samples.end());
        });
  }

  // Delivers the samples in blocks of 320 from the test thread and waits until
  // the main queue handed all of them over.
  void deliverAndWait(const std::vector<float>& samples) {
    const std::size_t expected = received.size() + samples.size();
    for (std::size_t at = 0; at < samples.size(); at += 320) {
      input->deliver({samples.begin() + static_cast<std::ptrdiff_t>(at),
                      samples.begin() + static_cast<std::ptrdiff_t>(std::min(at + 320, samples.size()))});
    }
    ASSERT_TRUE(test::drainUntil(queue, [&] { return received.size() >= expected; }));
  }

  // Releases the key and runs the tail clock until the drain has ended.
  std::optional<std::chrono::milliseconds> releaseAndRunTail(std::stop_source* cancel = nullptr) {
    std::optional<std::chrono::milliseconds> listened;
    capture.stopAndDrain([&](std::chrono::milliseconds value) { listened = value; },
                         cancel ? cancel->get_token() : std::stop_token());
    for (int step = 0; step < 40 && !listened; ++step) {
      queue.advance(50ms);
      // Once the input is stopped the worker hands over the rest and ends.
      if (!capture.isCapturing()) (void)test::drainUntil(queue, [&] { return listened.has_value(); });
    }
    return listened;
  }

  test::JournalCapture journal;
  ManualMainQueue queue;
  test::RecordingFader fader;
  RecordingCapture capture{queue, fader};
  std::shared_ptr<test::FakeInputCapture> input = std::make_shared<test::FakeInputCapture>();
  std::vector<float> received;
  std::vector<std::thread::id> handlerThreads;
  int announcements = 0;
  std::function<void()> announcementDone;
};

TEST_F(RecordingCaptureTest, SamplesReachTheMainThreadInCaptureOrder) {
  start();
  std::vector<float> ramp(320 * 60);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100000.0f;
  std::thread producer([&] {
    for (std::size_t at = 0; at < ramp.size(); at += 320) {
      input->deliver({ramp.begin() + static_cast<std::ptrdiff_t>(at), ramp.begin() + static_cast<std::ptrdiff_t>(at + 320)});
    }
  });
  ASSERT_TRUE(test::drainUntil(queue, [&] { return received.size() >= ramp.size(); }));
  producer.join();
  EXPECT_EQ(received, ramp);
  for (const auto id : handlerThreads) ASSERT_EQ(id, std::this_thread::get_id());
  capture.stopNow();
}

TEST_F(RecordingCaptureTest, FirstSoundIsAnnouncedOnceAndPlaybackIsLoweredOnlyAfterTheAnnouncement) {
  start(30);
  deliverAndWait(constant(640, 0.0f));
  EXPECT_EQ(announcements, 0);  // exact zeros are no sound yet
  deliverAndWait(constant(320, 0.01f));
  deliverAndWait(constant(320, 0.02f));
  ASSERT_EQ(announcements, 1);
  EXPECT_TRUE(fader.fades.empty());
  announcementDone();
  EXPECT_EQ(fader.fades, std::vector<std::int64_t>{30});
  capture.stopNow();
  EXPECT_EQ(fader.restores, 1);
}

TEST_F(RecordingCaptureTest, NoAttenuationMeansPlaybackIsNeverTouched) {
  start(0);
  deliverAndWait(constant(320, 0.5f));
  ASSERT_EQ(announcements, 1);
  announcementDone();
  capture.stopNow();
  EXPECT_TRUE(fader.fades.empty());
  EXPECT_EQ(fader.restores, 0);
}

TEST_F(RecordingCaptureTest, AnnouncementFinishingAfterTheStopLowersNothing) {
  start(30);
  deliverAndWait(constant(320, 0.5f));
  ASSERT_EQ(announcements, 1);
  capture.stopNow();
  announcementDone();
  EXPECT_TRUE(fader.fades.empty());
  EXPECT_EQ(fader.restores, 0);
}

TEST_F(RecordingCaptureTest, DrainWithoutAttemptAnswersZeroAtOnce) {
  std::optional<std::chrono::milliseconds> listened;
  capture.stopAndDrain([&](std::chrono::milliseconds value) { listened = value; });
  EXPECT_EQ(listened, 0ms);
  EXPECT_TRUE(journal.lines().empty());
}

struct TailCase {
  const char* name;
  std::vector<float> beforeRelease;
  std::chrono::milliseconds listened;
  std::vector<std::string> tailLine;
};

class RecordingCaptureTail : public RecordingCaptureTest, public testing::WithParamInterface<TailCase> {};

TEST_P(RecordingCaptureTail, ListensAsLongAsSpeechGoesOnAndStopsTheInput) {
  start();
  deliverAndWait(GetParam().beforeRelease);
  const auto listened = releaseAndRunTail();
  EXPECT_EQ(listened, GetParam().listened);
  EXPECT_EQ(input->stops, 1);
  EXPECT_FALSE(capture.isCapturing());
  RecordingCapture::logTailExtension("надиктовка", *listened);
  EXPECT_EQ(journal.lines(), GetParam().tailLine);
}

std::vector<float> quietThenLoud() {
  auto samples = tone(8000, 0.001f);
  const auto loud = tone(8000, 0.3f);
  samples.insert(samples.end(), loud.begin(), loud.end());
  return samples;
}

INSTANTIATE_TEST_SUITE_P(
    Tails, RecordingCaptureTail,
    testing::Values(TailCase{"silent", tone(16000, 0.001f), 400ms, {}},
                    TailCase{"speaking", quietThenLoud(), 1200ms,
                             {"надиктовка: дослушивал речь после отпускания — ещё 0.8 с"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingCaptureTest, DrainHandsOverEveryBlockCapturedBeforeTheStop) {
  start();
  std::vector<float> pushed = tone(320 * 30, 0.001f);
  for (std::size_t at = 0; at < pushed.size(); at += 320) {
    input->deliver({pushed.begin() + static_cast<std::ptrdiff_t>(at), pushed.begin() + static_cast<std::ptrdiff_t>(at + 320)});
  }
  const auto listened = releaseAndRunTail();
  ASSERT_TRUE(listened.has_value());
  EXPECT_EQ(received, pushed);
}

TEST_F(RecordingCaptureTest, CancellingTheTailStillStopsAndReleases) {
  start();
  deliverAndWait(quietThenLoud());
  std::stop_source cancel;
  std::optional<std::chrono::milliseconds> listened;
  capture.stopAndDrain([&](std::chrono::milliseconds value) { listened = value; }, cancel.get_token());
  queue.advance(400ms);
  queue.advance(50ms);  // one step of speech
  cancel.request_stop();
  ASSERT_TRUE(test::drainUntil(queue, [&] { return listened.has_value(); }));
  EXPECT_EQ(listened, 450ms);
  EXPECT_EQ(input->stops, 1);
  EXPECT_FALSE(capture.isCapturing());
}

TEST_F(RecordingCaptureTest, SecondStopDoesNothing) {
  start(30);
  deliverAndWait(constant(320, 0.5f));
  announcementDone();
  capture.stopNow();
  capture.stopNow();
  EXPECT_TRUE(releaseAndRunTail() == 0ms);
  EXPECT_EQ(input->stops, 1);
  EXPECT_EQ(fader.restores, 1);
}

TEST_F(RecordingCaptureTest, SlowReaderLosesTheOldestBlocksAndTheStopSaysHowMany) {
  RecordingCapture small(queue, fader, 4);
  auto converter = std::make_unique<test::CountingConverter>();
  auto& converted = converter->converted;
  std::vector<float> seen;
  small.start(input, std::move(converter), nullptr, 0, [](std::stop_token, std::function<void()>) {},
              [&](std::vector<float> samples) { seen.push_back(samples.front()); });
  input->deliver(constant(320, 1));
  converted.wait(0);  // the worker now waits for the main thread to take block 1
  for (int block = 2; block <= 21; ++block) input->deliver(constant(320, static_cast<float>(block)));
  ASSERT_TRUE(test::drainUntil(queue, [&] { return seen.size() >= 5; }));
  EXPECT_EQ(seen, (std::vector<float>{1, 18, 19, 20, 21}));
  EXPECT_TRUE(journal.lines().empty());
  small.stopNow();
  EXPECT_EQ(journal.lines(), std::vector<std::string>{"захват: читатель отстал, выброшено блоков 16"});
}

TEST_F(RecordingCaptureTest, FailedStartReachesTheCallerAndLeavesNothingRunning) {
  input->startFailure = std::make_exception_ptr(SystemFailure::busy("занят другим"));
  EXPECT_THROW(start(), SystemFailure);
  EXPECT_FALSE(capture.isCapturing());
}

TEST_F(RecordingCaptureTest, StartCancelledMeanwhileStopsTheAttempt) {
  std::stop_source cancel;
  cancel.request_stop();
  EXPECT_THROW(capture.start(input, std::make_unique<LazyAudioBufferConverter>(), nullptr, 0,
                             [](std::stop_token, std::function<void()>) {}, [](std::vector<float>) {},
                             cancel.get_token()),
               CancellationError);
  EXPECT_EQ(input->stops, 1);
  EXPECT_FALSE(capture.isCapturing());
}

TEST(RecordingCaptureFailureText, NamesEachKindOfFailure) {
  const auto text = [](auto error) { return RecordingCapture::describeStartFailure(std::make_exception_ptr(error)); };
  EXPECT_EQ(text(SystemFailure::notPermitted(SystemPermission::microphone)), "нет разрешения (microphone)");
  EXPECT_EQ(text(SystemFailure::notPermitted(SystemPermission::audioCapture)), "нет разрешения (audioCapture)");
  EXPECT_EQ(text(SystemFailure::notAvailable("нет устройства")), "источника нет: нет устройства");
  EXPECT_EQ(text(SystemFailure::refused("ошибка 5")), "система отказала: ошибка 5");
  EXPECT_EQ(text(SystemFailure::busy("занят")), "занято: занят");
  EXPECT_EQ(text(std::runtime_error("сломалось")), "сломалось");
}

// Opening the dictation microphone through the remembered resolution.
class MakeInputCaptureTest : public testing::Test {
 protected:
  MakeInputCaptureTest() {
    system.deviceList = {{"default-mic", "Built-in", 1, 1, false}, {"usb", "USB Mic", 2, 1, false}};
    system.defaultUID = "default-mic";
    calls.microphonePermission = [this] { return permission; };
    calls.openKnownInputDevice = [this](const std::string& uid, std::uint32_t) -> std::unique_ptr<AudioCapturing> {
      opened.push_back(uid);
      if (uid == failingUID) throw SystemFailure::notAvailable("устройство исчезло");
      return std::make_unique<test::FakeInputCapture>();
    };
  }

  std::shared_ptr<AudioCapture> open(const std::optional<std::string>& choice) {
    return RecordingCapture::makeInputCapture(choice, AudioSourceLister(calls), cache);
  }

  test::JournalCapture journal;
  test::FakeAudioSystem system;
  ManualMainQueue queue;
  DictationMicrophoneCache cache{system, queue, DictationMicrophoneCache::liveFind(system)};
  AudioSourceLister::SystemCalls calls;
  PermissionState permission = PermissionState::granted;
  std::string failingUID;
  std::vector<std::string> opened;
};

TEST_F(MakeInputCaptureTest, RememberedMicrophoneThatNoLongerOpensIsResolvedAfreshOnce) {
  ASSERT_NE(open(std::string("usb")), nullptr);
  system.deviceList = {{"default-mic", "Built-in", 1, 1, false}};  // unplugged
  failingUID = "usb";
  EXPECT_NE(open(std::string("usb")), nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"usb", "usb", "default-mic"}));
  const auto lines = journal.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.starts_with("надиктовка: запомненный микрофон не открылся (");
                          }),
            1);
}

TEST_F(MakeInputCaptureTest, DeniedPermissionOpensNothing) {
  permission = PermissionState::denied;
  try {
    open(std::nullopt);
    FAIL() << "opened without permission";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure, SystemFailure::notPermitted(SystemPermission::microphone));
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(MakeInputCaptureTest, InputWithoutRawBlocksIsNotAvailable) {
  struct SamplesOnly final : AudioCapturing {
    CaptureStart startSamples(SamplesHandler, CaptureEndHandler) override { return CaptureStart::started; }
    void stop() override {}
  };
  calls.openKnownInputDevice = [](const std::string&, std::uint32_t) -> std::unique_ptr<AudioCapturing> {
    return std::make_unique<SamplesOnly>();
  };
  try {
    open(std::nullopt);
    FAIL() << "accepted an input without raw blocks";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure, SystemFailure::notAvailable("источник не отдаёт исходные буферы"));
  }
}

}  // namespace
}  // namespace zandurex
