#include <gtest/gtest.h>

#include <map>

#include "settings/InMemoryUserDefaults.h"
#include "status/Permissions.h"
#include "status/PermissionsViewModel.h"
#include "status/TrayItem.h"

namespace zandurex {
namespace {

using Status = PermissionStatus;
using Kind = PermissionKind;

// The desktop as a table of statuses; records what was asked and opened.
struct FakeDesktop {
  std::map<Kind, Status> statuses;
  std::vector<std::string> calls;

  PermissionsHAL hal() {
    return {[this](Kind kind) { return statuses.at(kind); },
            [this](Kind kind) { calls.push_back("ask " + std::string(ruleName(kind))); },
            [this](Kind kind) { calls.push_back("settings " + std::string(ruleName(kind))); }};
  }
};

struct ProbeRow {
  std::string name;
  Status microphone;
  Status accessibility;
  PermissionState expectedMicrophone;
  PermissionState expectedAccessibility;
};

class ProbeToState : public testing::TestWithParam<ProbeRow> {};

TEST_P(ProbeToState, ReadsEachKindAndNeverTheAudioCaptureOutcome) {
  FakeDesktop desktop{{{Kind::microphone, GetParam().microphone}, {Kind::accessibility, GetParam().accessibility}}, {}};
  const Permissions permissions(desktop.hal());
  EXPECT_EQ(permissions.state(SystemPermission::microphone), GetParam().expectedMicrophone);
  EXPECT_EQ(permissions.state(SystemPermission::accessibility), GetParam().expectedAccessibility);
  EXPECT_EQ(permissions.state(SystemPermission::audioCapture), PermissionState::unknown);
}

const ProbeRow kProbeRows[] = {
    {"BothGranted", Status::granted, Status::granted, PermissionState::granted, PermissionState::granted},
    {"NoSoundServer", Status::denied, Status::granted, PermissionState::denied, PermissionState::granted},
    {"NotAskedYet", Status::notDetermined, Status::denied, PermissionState::notAsked, PermissionState::denied},
    {"Unreadable", Status::unknown, Status::unknown, PermissionState::unknown, PermissionState::unknown},
};

INSTANTIATE_TEST_SUITE_P(Permissions, ProbeToState, testing::ValuesIn(kProbeRows),
                         [](const auto& info) { return info.param.name; });

struct RequestRow {
  std::string name;
  Kind kind;
  Status status;
  bool prompted;
  std::vector<std::string> expectedCalls;
};

class RequestByRule : public testing::TestWithParam<RequestRow> {};

TEST_P(RequestByRule, ActsAsTheCoreRuleAnswers) {
  FakeDesktop desktop{{{GetParam().kind, GetParam().status}}, {}};
  Permissions permissions(desktop.hal());
  permissions.requestKind(GetParam().kind, GetParam().prompted);
  EXPECT_EQ(desktop.calls, GetParam().expectedCalls);
}

const RequestRow kRequestRows[] = {
    {"GrantedMicrophoneDoesNothing", Kind::microphone, Status::granted, false, {}},
    {"UnaskedMicrophoneShowsTheDialog", Kind::microphone, Status::notDetermined, false, {"ask microphone"}},
    {"DeniedMicrophoneOpensSettings", Kind::microphone, Status::denied, false, {"settings microphone"}},
    {"UntrustedAccessibilityPromptsOnce", Kind::accessibility, Status::denied, false, {"ask accessibility"}},
    {"AccessibilityAlreadyPromptedOpensSettings", Kind::accessibility, Status::denied, true,
     {"settings accessibility"}},
};

INSTANTIATE_TEST_SUITE_P(Permissions, RequestByRule, testing::ValuesIn(kRequestRows),
                         [](const auto& info) { return info.param.name; });

TEST(PermissionsTest, AudioCaptureOutcomeIsOnlyTheTwoWords) {
  InMemoryUserDefaults defaults;
  EXPECT_EQ(Permissions::lastAudioCaptureOutcome(defaults), Status::unknown);
  for (const auto& [stored, expected] : std::vector<std::pair<JSONValue, Status>>{
           {"granted", Status::granted}, {"denied", Status::denied}, {"Granted", Status::unknown}, {1, Status::unknown}}) {
    defaults.setValue(Permissions::audioCaptureOutcomeKey, stored);
    EXPECT_EQ(Permissions::lastAudioCaptureOutcome(defaults), expected) << stored.serialized();
  }
}

TEST(PermissionsViewModelTest, FirstRefreshNeverCountsAndLaterGrantsDo) {
  std::map<Kind, Status> now{{Kind::microphone, Status::denied},
                             {Kind::accessibility, Status::granted},
                             {Kind::audioCapture, Status::unknown}};
  std::vector<std::pair<Kind, bool>> requested;
  PermissionsViewModel model([&](Kind kind) { return now.at(kind); },
                             [&](Kind kind, bool prompted) { requested.emplace_back(kind, prompted); });
  EXPECT_EQ(model.grantedCount(), 0);
  EXPECT_EQ(model.status(Kind::accessibility), Status::granted);

  model.request(Kind::microphone);
  model.request(Kind::accessibility);
  model.request(Kind::accessibility);
  EXPECT_EQ(requested, (std::vector<std::pair<Kind, bool>>{
                           {Kind::microphone, false}, {Kind::accessibility, false}, {Kind::accessibility, true}}));
  EXPECT_TRUE(model.waitingFor().contains(Kind::microphone));

  now[Kind::microphone] = Status::granted;
  now[Kind::audioCapture] = Status::granted;  // unknown before: also a known non-granted status
  model.refresh();
  EXPECT_EQ(model.grantedCount(), 2);
  EXPECT_FALSE(model.waitingFor().contains(Kind::microphone));
  model.refresh();
  EXPECT_EQ(model.grantedCount(), 2);
}

TEST(TrayItemTest, ValuesCompareByEveryField) {
  TrayItem separator{"", "", "", true, false, TrayItem::Kind::separator};
  EXPECT_EQ(separator, TrayItem::separator);
  separator.isEnabled = false;
  EXPECT_NE(separator, TrayItem::separator);
}

}  // namespace
}  // namespace zandurex
