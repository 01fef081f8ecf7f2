#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ZandurexCore/audio/FakeAudioSystem.h"
#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/DictationMicrophone.h"
#include "audio/DictationMicrophoneChoices.h"
#include "audio/DictationMicrophoneCache.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Found = DictationMicrophoneCache::Found;

TEST(DictationMicrophoneTest, RuleUsesOnlyThePresentUIDs) {
  EXPECT_EQ(DictationMicrophone::resolvedUID("usb", {"a", "usb"}), "usb");
  EXPECT_EQ(DictationMicrophone::resolvedUID("gone", {"a"}), std::nullopt);
  EXPECT_EQ(DictationMicrophone::resolvedUID(std::string(), {""}), std::nullopt);
  EXPECT_EQ(DictationMicrophone::resolvedUID(std::nullopt, {"a"}), std::nullopt);
  EXPECT_TRUE(DictationMicrophone::fellBack("gone", std::nullopt));
  EXPECT_FALSE(DictationMicrophone::fellBack(std::string(), std::nullopt));
  EXPECT_FALSE(DictationMicrophone::fellBack(std::nullopt, std::nullopt));
}

class DictationMicrophoneCacheTest : public testing::Test {
 protected:
  DictationMicrophoneCacheTest() {
    system.deviceList = {{"default-mic", "Built-in", 1, 1, false}, {"usb", "USB Mic", 2, 1, false}};
    system.defaultUID = "default-mic";
    system.descriptions[1] = {"Built-in", 0.5f, false};
    system.descriptions[2] = {"  USB   Mic ", std::nullopt, true};
  }

  // Counts the resolutions and can be held up to race a forget.
  DictationMicrophoneCache::Find countingFind() {
    return [this](const std::optional<std::string>& choice) {
      ++finds;
      if (gate) gate->get_future().wait();
      return DictationMicrophoneCache::liveFind(system)(choice);
    };
  }

  test::JournalCapture journal;
  test::FakeAudioSystem system;
  ManualMainQueue mainQueue;
  std::atomic<int> finds{0};
  std::shared_ptr<std::promise<void>> gate;
};

TEST_F(DictationMicrophoneCacheTest, SecondLookupReusesTheResolution) {
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  const auto uid = [](const Found& found) { return found.uid; };
  EXPECT_EQ(cache.withMicrophone(std::nullopt, uid), "default-mic");
  EXPECT_EQ(cache.withMicrophone(std::string(), uid), "default-mic");  // empty is no choice
  EXPECT_EQ(finds, 1);
  EXPECT_EQ(cache.withMicrophone(std::string("usb"), uid), "usb");
  EXPECT_EQ(finds, 2);
  EXPECT_EQ(cache.withMicrophone(std::string("usb"), [](const Found& found) { return found; }),
            (Found{"usb", "usb", 2}));
  EXPECT_EQ(finds, 2);
}

TEST_F(DictationMicrophoneCacheTest, AbsentChoiceFallsBackToTheDefaultAndSaysSo) {
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  EXPECT_EQ(cache.withMicrophone(std::string("gone"), [](const Found& found) { return found; }),
            (Found{"gone", "default-mic", 1}));
  EXPECT_EQ(journal.lines(), std::vector<std::string>{
                                 "надиктовка: выбранный микрофон недоступен — беру системный"});
}

TEST_F(DictationMicrophoneCacheTest, NoDefaultDeviceFailsAsTheBoundarySays) {
  system.defaultUID.reset();
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  EXPECT_THROW(cache.withMicrophone(std::nullopt, [](const Found&) { return 0; }), SystemFailure);
  EXPECT_EQ(cache.deviceInfo(std::nullopt, "Неизвестный"),
            (InputDeviceInfo{"Неизвестный", std::nullopt, false}));
}

TEST_F(DictationMicrophoneCacheTest, ForgetDuringAResolutionKeepsItFromBeingRemembered) {
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  gate = std::make_shared<std::promise<void>>();
  auto slow = std::async(std::launch::async, [&] {
    return cache.withMicrophone(std::nullopt, [](const Found& found) { return found.uid; });
  });
  while (finds == 0) std::this_thread::sleep_for(1ms);
  cache.forget();
  gate->set_value();
  EXPECT_EQ(slow.get(), "default-mic");
  gate.reset();
  cache.withMicrophone(std::nullopt, [](const Found&) { return 0; });
  EXPECT_EQ(finds, 2);
}

struct RetryRow {
  std::string name;
  std::function<void()> firstFailure;
  bool retries;
};

class DictationMicrophoneRetryTest : public DictationMicrophoneCacheTest,
                                     public testing::WithParamInterface<RetryRow> {};

TEST_P(DictationMicrophoneRetryTest, RememberedDeviceThatFailsIsResolvedOnceMore) {
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  cache.withMicrophone(std::nullopt, [](const Found&) { return 0; });  // remembered now
  int attempts = 0;
  const auto body = [&](const Found&) {
    if (++attempts == 1) GetParam().firstFailure();
    return attempts;
  };
  if (GetParam().retries) {
    EXPECT_EQ(cache.withMicrophone(std::nullopt, body), 2);
    EXPECT_EQ(finds, 2);
    EXPECT_NE(journal.lines().back().find("надиктовка: запомненный микрофон не открылся ("),
              std::string::npos);
  } else {
    EXPECT_THROW(cache.withMicrophone(std::nullopt, body), SystemFailure);
    EXPECT_EQ(finds, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DictationMicrophoneRetryTest,
    testing::Values(
        RetryRow{"Busy", [] { throw SystemFailure::busy("занято"); }, false},
        RetryRow{"NotPermitted",
                 [] { throw SystemFailure::notPermitted(SystemPermission::microphone); }, false},
        RetryRow{"NotAvailable", [] { throw SystemFailure::notAvailable("исчезло"); }, true},
        RetryRow{"Refused", [] { throw SystemFailure::refused("нет"); }, true},
        RetryRow{"Foreign", [] { throw std::runtime_error("сбой"); }, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(DictationMicrophoneCacheTest, FreshResolutionThatFailsIsNotRetried) {
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  EXPECT_THROW(cache.withMicrophone(std::nullopt,
                                    [](const Found&) -> int { throw SystemFailure::refused("x"); }),
               SystemFailure);
  EXPECT_EQ(finds, 1);
}

TEST_F(DictationMicrophoneCacheTest, DeviceInfoDescribesTheResolvedDevice) {
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  EXPECT_EQ(cache.deviceInfo(std::string("usb"), "?"), (InputDeviceInfo{"USB Mic", std::nullopt, true}));
  EXPECT_EQ(cache.deviceInfo(std::nullopt, "?"), (InputDeviceInfo{"Built-in", 0.5f, false}));
}

TEST_F(DictationMicrophoneCacheTest, StartWarmsOnceAndDeviceChangesRefresh) {
  DictationMicrophoneCache cache(system, mainQueue, countingFind());
  std::optional<std::string> stored = "usb";
  cache.start([&] { return stored; });
  cache.start([&] { return stored; });
  const auto waitForFinds = [&](int count) {
    for (int i = 0; i < 500 && finds < count; ++i) std::this_thread::sleep_for(2ms);
    return finds.load();
  };
  EXPECT_EQ(waitForFinds(1), 1);
  for (int i = 0; i < 500 && journal.lines().empty(); ++i) std::this_thread::sleep_for(2ms);
  EXPECT_NE(journal.lines().at(0).find("надиктовка: микрофон найден заранее за "),
            std::string::npos);
  EXPECT_NE(journal.lines().at(0).find(" мс: usb"), std::string::npos);

  stored = std::nullopt;
  system.reportDeviceChange();
  mainQueue.drain();
  EXPECT_EQ(waitForFinds(2), 2);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(finds, 2);  // one watch, one refresh
}

}  // namespace
}  // namespace zandurex

namespace zandurex {
namespace {

using Row = DictationMicrophoneChoices::Row;

TEST(DictationMicrophoneChoicesTest, DevicesAreListedWithCleanedNames) {
  test::FakeAudioSystem system;
  system.deviceList = {{"usb", "  USB   Mic", 1, 1, false}, {"sink.monitor", "Monitor", 2, 1, true}};
  AudioSourceLister lister(AudioSourceLister::SystemCalls::live(system));
  EXPECT_EQ(DictationMicrophoneChoices::devices(lister),
            (std::vector<DictationMicrophoneChoices::Device>{{"usb", "USB Mic"}}));
  system.listingFails = true;
  EXPECT_TRUE(DictationMicrophoneChoices::devices(lister).empty());
}

TEST(DictationMicrophoneChoicesTest, AbsentStoredDeviceStaysSelectedAsDisconnected) {
  const std::vector<DictationMicrophoneChoices::Device> devices{{"usb", "USB Mic"}};
  EXPECT_EQ(DictationMicrophoneChoices::rows("System (Built-in)", devices, std::nullopt, "Gone"),
            (std::vector<Row>{{"System (Built-in)", ""}, {"USB Mic", "usb"}}));
  EXPECT_EQ(DictationMicrophoneChoices::rows("System", devices, std::string("usb"), "Gone"),
            (std::vector<Row>{{"System", ""}, {"USB Mic", "usb"}}));
  EXPECT_EQ(DictationMicrophoneChoices::rows("System", devices, std::string("old"), "Gone"),
            (std::vector<Row>{{"System", ""}, {"USB Mic", "usb"}, {"Gone", "old"}}));
  EXPECT_EQ(DictationMicrophoneChoices::selection(std::nullopt), "");
  EXPECT_EQ(DictationMicrophoneChoices::choice(""), std::nullopt);
  EXPECT_EQ(DictationMicrophoneChoices::choice("usb"), "usb");
}

}  // namespace
}  // namespace zandurex
