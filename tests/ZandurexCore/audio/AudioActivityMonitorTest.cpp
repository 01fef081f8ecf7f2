#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "ZandurexCore/audio/FakeAudioSystem.h"
#include "audio/AudioActivityMonitor.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Event = AudioSystem::StreamEvent;

class AudioActivityMonitorTest : public testing::Test {
 protected:
  AudioActivityMonitorTest() {
    system.streamList = {{1, "/usr/bin/a", "a", false, false},
                         {2, "/usr/bin/a", "a", true, false},
                         {3, "/usr/bin/b", "b", false, true},
                         {4, "", "daemon", true, false}};
  }

  std::unique_ptr<AudioActivityMonitor> make(AudioActivityMonitor::Backend backend) {
    return std::make_unique<AudioActivityMonitor>(
        std::move(backend), [this](std::function<void()> task) { serial.post(std::move(task)); },
        timers, 10s, [this](std::string_view line) { lines.emplace_back(line); });
  }

  test::FakeAudioSystem system;
  ManualMainQueue serial;
  ManualMainQueue timers;
  std::vector<std::string> lines;
  const std::set<std::string> both{"/usr/bin/a", "/usr/bin/b"};
};

TEST_F(AudioActivityMonitorTest, NothingBeforeStartAndAnEmptyPictureWhileStarting) {
  auto monitor = make(AudioActivityMonitor::Backend::live(system));
  EXPECT_EQ(monitor->snapshot(both), std::nullopt);
  monitor->start();
  EXPECT_EQ(monitor->snapshot(both), AudioSourceLister::AudioActivity{});
}

TEST_F(AudioActivityMonitorTest, LivePictureFoldsStreamsPerApplication) {
  auto monitor = make(AudioActivityMonitor::Backend::live(system));
  monitor->start();
  serial.drain();
  const auto activity = monitor->snapshot(both);
  ASSERT_TRUE(activity);
  EXPECT_EQ(activity->playingByBundle,
            (std::map<std::string, bool>{{"/usr/bin/a", true}, {"/usr/bin/b", false}}));
  EXPECT_EQ(activity->capturingBundles, std::set<std::string>{"/usr/bin/b"});
  EXPECT_EQ(monitor->snapshot({}), AudioSourceLister::AudioActivity{});
  EXPECT_EQ(lines, std::vector<std::string>{
                       "встреча: звук приложений слушаем по событиям звукового сервера"});
}

TEST_F(AudioActivityMonitorTest, ChangeEventsUpdateWithoutAHeal) {
  auto monitor = make(AudioActivityMonitor::Backend::live(system));
  monitor->start();
  serial.drain();
  system.streamList[2].isPlaying = true;
  system.reportStream(Event::streamChanged, 3);
  serial.drain();
  EXPECT_TRUE(monitor->snapshot(both)->playingByBundle.at("/usr/bin/b"));
  system.streamList.push_back({5, "/usr/bin/c", "c", true, false});
  system.reportStream(Event::listChanged, 5);
  serial.drain();
  EXPECT_TRUE(monitor->snapshot({"/usr/bin/c"})->playingByBundle.at("/usr/bin/c"));
}

TEST_F(AudioActivityMonitorTest, MissingSubscriptionMeansPollingAndIsJournalledOnce) {
  auto backend = AudioActivityMonitor::Backend::live(system);
  bool subscribeProcesses = false;
  auto watchProcess = backend.watchProcess;
  backend.watchProcess = [&](std::uint32_t id, std::function<void()> handler)
      -> std::unique_ptr<AudioSubscription> {
    return subscribeProcesses ? watchProcess(id, std::move(handler)) : nullptr;
  };
  auto monitor = make(std::move(backend));
  monitor->start();
  serial.drain();
  EXPECT_EQ(monitor->snapshot(both), std::nullopt);
  system.reportStream(Event::listChanged, 9);
  serial.drain();
  EXPECT_EQ(lines.size(), 1u);
  subscribeProcesses = true;
  timers.advance(10s);  // the heal
  serial.drain();
  EXPECT_TRUE(monitor->snapshot(both));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "встреча: подписаться на звук приложений не вышло — опрашиваем, как раньше",
                       "встреча: звук приложений слушаем по событиям звукового сервера"}));
}

TEST_F(AudioActivityMonitorTest, FailedListingIsNoPicture) {
  system.listingFails = true;
  auto monitor = make(AudioActivityMonitor::Backend::live(system));
  monitor->start();
  serial.drain();
  EXPECT_EQ(monitor->snapshot(both), std::nullopt);
  system.listingFails = false;
  timers.advance(10s);
  serial.drain();
  EXPECT_TRUE(monitor->snapshot(both));
}

TEST_F(AudioActivityMonitorTest, OnlyDaemonStreamsGiveAnEmptyLivePicture) {
  system.streamList = {{4, "", "daemon", true, false}};
  auto monitor = make(AudioActivityMonitor::Backend::live(system));
  monitor->start();
  serial.drain();
  EXPECT_EQ(monitor->snapshot(both), AudioSourceLister::AudioActivity{});
}

}  // namespace
}  // namespace zandurex
