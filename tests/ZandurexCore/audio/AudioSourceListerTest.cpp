#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZandurexCore/audio/FakeAudioSystem.h"
#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/AudioServerError.h"
#include "audio/AudioSourceLister.h"

namespace zandurex {
namespace {

using Device = AudioSystem::Device;
using Stream = AudioSystem::Stream;

class AudioSourceListerTest : public testing::Test {
 protected:
  test::FakeAudioSystem system;
  AudioSourceLister lister{AudioSourceLister::SystemCalls::live(system)};
};

TEST_F(AudioSourceListerTest, InputDevicesSkipMonitorsOutputsAndOwnDevices) {
  system.deviceList = {
      {"b", "b", 1, 1, false},
      {"sink.monitor", "Monitor of Sink", 2, 2, true},
      {"out", "Output only", 3, 0, false},
      {"", "No UID", 4, 1, false},
      {"agg", "Zandurex Aggregate 1", 5, 2, false},
      {"B", "B", 6, 1, false},
      {"nameless", std::nullopt, 7, 1, false},
      {"words", "Zandurex Aggregate", 8, 1, false},
  };
  EXPECT_EQ(AudioSourceLister::listInputDevices(system),
            (std::vector<AudioSource>{AudioSource::inputDevice("B", "B"),
                                      AudioSource::inputDevice("words", "Zandurex Aggregate"),
                                      AudioSource::inputDevice("b", "b"),
                                      AudioSource::inputDevice("nameless", "nameless")}));
}

TEST_F(AudioSourceListerTest, ApplicationsFoldStreamsAndPlayingComeFirst) {
  system.streamList = {
      {1, "/usr/bin/b", "b", false, false},
      {2, "/usr/bin/a", "A", false, false},
      {3, "/usr/bin/c", "c", true, false},
      {4, "/usr/bin/b", "b (helper)", true, false},
  };
  EXPECT_EQ(AudioSourceLister::listApplications(system),
            (std::vector<ListedApplication>{
                {AudioSource::application("/usr/bin/b", "b"), true},
                {AudioSource::application("/usr/bin/c", "c"), true},
                {AudioSource::application("/usr/bin/a", "A"), false}}));
  EXPECT_EQ(AudioSourceLister::processObjects(system, "/usr/bin/b"),
            (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(AudioSourceListerTest, ActivityFoldsPlayingAndCapturingPerApplication) {
  const auto activity = AudioSourceLister::audioActivity({
      {1, "/usr/bin/a", "a", false, false},
      {2, "/usr/bin/a", "a", true, false},
      {3, "/usr/bin/b", "b", false, true},
  });
  EXPECT_EQ(activity.playingByBundle,
            (std::map<std::string, bool>{{"/usr/bin/a", true}, {"/usr/bin/b", false}}));
  EXPECT_EQ(activity.capturingBundles, std::set<std::string>{"/usr/bin/b"});
}

TEST_F(AudioSourceListerTest, FailedListingIsRefusedAndProcessObjectsAreEmpty) {
  system.listingFails = true;
  EXPECT_THROW(lister.inputDevices(), SystemFailure);
  EXPECT_THROW(lister.applications(), SystemFailure);
  EXPECT_TRUE(AudioSourceLister::processObjects(system, "/usr/bin/a").empty());
}

struct OpenRow {
  std::string name;
  AudioSource source;
  PermissionState permission;
  std::optional<SystemFailure> failure;  // nothing: opened
  int deviceOpens;
};

class AudioSourceOpenTest : public testing::TestWithParam<OpenRow> {};

TEST_P(AudioSourceOpenTest, OpensOrFailsAsTheSourceAsks) {
  test::FakeAudioSystem system;
  system.deviceList = {{"mic", "Mic", 7, 1, false}};
  system.streamList = {{1, "/usr/bin/player", "Player", true, false}};
  system.permission = GetParam().permission;
  AudioSourceLister lister(AudioSourceLister::SystemCalls::live(system));
  try {
    EXPECT_TRUE(lister.open(GetParam().source));
    EXPECT_FALSE(GetParam().failure) << "opened";
  } catch (const SystemFailure& failure) {
    ASSERT_TRUE(GetParam().failure) << failure.what();
    EXPECT_EQ(failure, *GetParam().failure);
  }
  EXPECT_EQ(system.deviceOpens, GetParam().deviceOpens);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AudioSourceOpenTest,
    testing::Values(
        OpenRow{"Microphone", AudioSource::inputDevice("mic", "Mic"), PermissionState::granted,
                std::nullopt, 1},
        OpenRow{"MicrophoneNotYetAsked", AudioSource::inputDevice("mic", "Mic"),
                PermissionState::notAsked, std::nullopt, 1},
        OpenRow{"MicrophoneDenied", AudioSource::inputDevice("mic", "Mic"),
                PermissionState::denied, SystemFailure::notPermitted(SystemPermission::microphone),
                0},
        OpenRow{"UnknownMicrophone", AudioSource::inputDevice("gone", "Gone"),
                PermissionState::granted,
                SystemFailure::notAvailable("устройства gone на этой машине нет"), 0},
        OpenRow{"PlayingApplication", AudioSource::application("/usr/bin/player", "Player"),
                PermissionState::granted, std::nullopt, 0},
        OpenRow{"SilentApplication", AudioSource::application("/usr/bin/other", "Другое"),
                PermissionState::granted,
                SystemFailure::notAvailable("у «Другое» сейчас нет звуковых процессов"), 0},
        OpenRow{"SystemOutput", AudioSource::systemOutput("Всё"), PermissionState::granted,
                SystemFailure::notAvailable(
                    "звук всей машины не слушается: есть захват отдельного приложения"),
                0}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioSourceListerTest, DictationChoiceResolvesOnlyToPresentDevices) {
  test::JournalCapture journal;
  system.deviceList = {{"usb", "USB", 1, 1, false}};
  EXPECT_EQ(lister.resolvedDictationInputUID(std::nullopt, true), std::nullopt);
  EXPECT_EQ(lister.resolvedDictationInputUID(std::string(), true), std::nullopt);
  EXPECT_EQ(system.deviceListings, 0);
  EXPECT_EQ(lister.resolvedDictationInputUID(std::string("usb"), true), "usb");
  EXPECT_EQ(lister.resolvedDictationInputUID(std::string("gone"), false), std::nullopt);
  EXPECT_TRUE(journal.lines().empty());
  EXPECT_EQ(lister.resolvedDictationInputUID(std::string("gone"), true), std::nullopt);
  EXPECT_EQ(journal.lines(), std::vector<std::string>{
                                 "надиктовка: выбранный микрофон недоступен — беру системный"});
}

}  // namespace
}  // namespace zandurex
