#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: null answer
};

class PermissionAction : public testing::TestWithParam<Row> {};

TEST_P(PermissionAction, Decides) {
  EXPECT_EQ(test::call(kolvi_permission_action, GetParam().request.c_str()), GetParam().answer);
}

const std::string kDialog = R"({"action":"showSystemDialog"})";
const std::string kSettings = R"({"action":"openSystemSettings"})";

const Row kActionRows[] = {
    {"GrantedDoesNothing", R"({"permission":"audioCapture","status":"granted"})", R"({"action":"doNothing"})"},
    {"NotDeterminedAsks", R"({"permission":"microphone","status":"notDetermined","promptedThisSession":true})",
     kDialog},
    {"NotDeterminedAudioCaptureOpensSettings", R"({"permission":"audioCapture","status":"notDetermined"})", kSettings},
    {"DeniedAccessibilityAsksOnce", R"({"permission":"accessibility","status":"denied"})", kDialog},
    {"DeniedAccessibilityAfterPromptOpensSettings",
     R"({"permission":"inputMonitoring","status":"denied","promptedThisSession":true})", kSettings},
    {"PromptedAsStringReadsFalse", R"({"permission":"accessibility","status":"denied","promptedThisSession":"yes"})",
     kDialog},
    {"DeniedMicrophoneOpensSettings", R"({"permission":"microphone","status":"denied"})", kSettings},
    {"UnknownStatusOpensSettings", R"({"permission":"accessibility","status":"unknown"})", kSettings},
    {"OtherStatusOpensSettings", R"({"permission":"speechRecognition","status":"restricted"})", kSettings},
    {"CapitalPermissionRefused", R"({"permission":"Microphone","status":"granted"})", std::nullopt},
    {"MissingStatusRefused", R"({"permission":"microphone"})", std::nullopt},
    {"StatusAsNumberRefused", R"({"permission":"microphone","status":1})", std::nullopt},
    {"ArrayRequestRefused", "[]", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, PermissionAction, testing::ValuesIn(kActionRows),
                         [](const auto& info) { return info.param.name; });

class PermissionRowState : public testing::TestWithParam<Row> {};

TEST_P(PermissionRowState, Reads) {
  EXPECT_EQ(test::call(kolvi_permission_row_state, GetParam().request.c_str()), GetParam().answer);
}

const Row kRowStateRows[] = {
    {"NotDeterminedIsNotAsked", R"({"status":"notDetermined","secondsSinceReturn":500})", R"({"state":"notAsked"})"},
    {"Granted", R"({"status":"granted","secondsSinceReturn":0})", R"({"state":"granted"})"},
    {"TenSecondsNeedsRestart", R"({"status":"denied","secondsSinceReturn":10})", R"({"state":"needsRestart"})"},
    {"JustBelowTenIsDenied", R"({"status":"unknown","secondsSinceReturn":9.999})", R"({"state":"denied"})"},
    {"SecondsAsStringRefused", R"({"status":"denied","secondsSinceReturn":"10"})", std::nullopt},
    {"SecondsStillRequiredWhenNotAsked", R"({"status":"notDetermined"})", std::nullopt},
    {"StatusMissingRefused", R"({"secondsSinceReturn":1})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, PermissionRowState, testing::ValuesIn(kRowStateRows),
                         [](const auto& info) { return info.param.name; });

TEST(PermissionActionConstants, ConstantLists) {
  EXPECT_EQ(test::call_constant(kolvi_permission_action_constants),
            R"({"actions":["showSystemDialog","openSystemSettings","doNothing"],"permissions":["microphone",)"
            R"("speechRecognition","audioCapture","accessibility","inputMonitoring"]})");
}

}  // namespace
}  // namespace kolvi
