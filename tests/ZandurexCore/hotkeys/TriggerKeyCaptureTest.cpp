#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hotkeys/TriggerKeyCapture.h"

namespace zandurex {
namespace {

using Refusal = TriggerKeyCapture::Refusal;
using Answer = std::optional<TriggerKeyCapture::Answer>;
using Step = std::function<Answer(TriggerKeyCapture&)>;

Step press(ModifierKey side) {
  return [=](TriggerKeyCapture& capture) { return capture.modifierChanged(side, true); };
}
Step release(ModifierKey side) {
  return [=](TriggerKeyCapture& capture) { return capture.modifierChanged(side, false); };
}
Step key(std::uint32_t code, std::int64_t modifiers = 0) {
  return [=](TriggerKeyCapture& capture) -> Answer { return capture.keyDown(code, HoverModifiers{modifiers}); };
}
Step capsLock() {
  return [](TriggerKeyCapture& capture) -> Answer { return capture.capsLockChanged(); };
}

// A recording's events and the answer of the last one.
struct CaptureRow {
  std::string name;
  std::vector<Step> steps;
  Answer last;
};

using enum ModifierKey;
const std::vector<CaptureRow> captureRows{
    {"EscapeCancels", {key(53)}, Refusal::cancel},
    {"OptionEscapeIsACombination", {press(leftOption), key(53, HoverModifiers::option)},
     TriggerKeyID::combo(53, {HoverModifiers::option})},
    {"CapsLockKeyIsRefused", {key(57)}, Refusal::capsLock},
    {"CapsLockWithModifiersIsRefused", {press(leftShift), key(57, HoverModifiers::shift)}, Refusal::capsLock},
    {"CapsLockAsModifierChangeIsRefused", {capsLock()}, Refusal::capsLock},
    {"BareSpaceIsAKey", {key(49)}, TriggerKeyID::key(49)},
    {"BareFunctionKeyIsAKey", {key(122)}, TriggerKeyID::key(122)},
    {"BareLetterIsUnsupported", {key(0)}, Refusal::unsupportedKey},
    {"FunctionFlagWithoutFnHeldIsDropped", {key(0, HoverModifiers::function)}, Refusal::unsupportedKey},
    {"FunctionFlagWithFnHeldCounts", {press(fn), key(0, HoverModifiers::function)},
     TriggerKeyID::combo(0, {HoverModifiers::function})},
    {"SingleRightOptionTap", {press(rightOption), release(rightOption)}, TriggerKeyID::modifier(rightOption)},
    {"SidedSetWhenEverySideIsKnown",
     {press(leftCommand), press(rightOption), release(rightOption), release(leftCommand)},
     TriggerKeyID::modifierSetSided({leftCommand, rightOption})},
    {"SetOfGroupsWhenSidesCoverMore",
     {press(leftCommand), press(leftOption), release(leftOption), press(rightOption), release(rightOption),
      release(leftCommand)},
     TriggerKeyID::modifierSet(HoverModifiers{HoverModifiers::command | HoverModifiers::option})},
    {"BothSidesOfOneGroupAreInvalid", {press(leftShift), press(rightShift)}, Refusal::invalidModifierSet},
    {"NewGroupAfterAReleaseStartsNothing",
     {press(leftCommand), press(leftOption), release(leftCommand), press(leftControl), release(leftControl),
      release(leftOption)},
     std::nullopt},
    {"SetIsCollectedAfreshOnceAllAreUp",
     {press(leftCommand), press(leftOption), release(leftCommand), press(leftControl), release(leftControl),
      release(leftOption), press(leftShift), press(leftControl), release(leftControl), release(leftShift)},
     TriggerKeyID::modifierSetSided({leftShift, leftControl})},
};

class TriggerKeyCaptureTest : public testing::TestWithParam<CaptureRow> {};

TEST_P(TriggerKeyCaptureTest, LastEventAnswers) {
  TriggerKeyCapture capture;
  Answer answer;
  for (const auto& step : GetParam().steps) answer = step(capture);
  EXPECT_EQ(answer, GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Rows, TriggerKeyCaptureTest, testing::ValuesIn(captureRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
