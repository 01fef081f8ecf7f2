#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys/DoubleModifierCapture.h"
#include "hotkeys/SystemShortcut.h"

namespace zandurex {
namespace {

struct Timed {
  DoubleModifierCapture::Event event;
  double at;
};

constexpr std::uint32_t leftShiftCode = 56, leftCommandCode = 55;
Timed shiftDown(double at) { return {{true, leftShiftCode, SystemShortcut::shiftBit}, at}; }
Timed shiftUp(double at) { return {{true, leftShiftCode, 0}, at}; }

struct DoubleTapRow {
  std::string name;
  std::vector<Timed> events;
  std::optional<std::string> last;  // the answer to the last event
};

class DoubleModifierCaptureTest : public testing::TestWithParam<DoubleTapRow> {};

TEST_P(DoubleModifierCaptureTest, AnswersOnTheLastEvent) {
  DoubleModifierCapture capture(0.3);
  std::optional<std::string> answer;
  for (const auto& timed : GetParam().events) answer = capture.feed(timed.event, timed.at);
  EXPECT_EQ(answer, GetParam().last);
}

const std::vector<DoubleTapRow> doubleTapRows{
    {"DoubleShift", {shiftDown(0), shiftUp(0.1), shiftDown(0.2), shiftUp(0.25)}, "doubleShift"},
    {"LateSecondPressStartsOver", {shiftDown(0), shiftUp(0.1), shiftDown(0.35), shiftUp(0.4)}, std::nullopt},
    {"ShiftWithCommandResets",
     {shiftDown(0), shiftUp(0.1), {{true, leftShiftCode, SystemShortcut::shiftBit | SystemShortcut::commandBit}, 0.2},
      shiftUp(0.25)},
     std::nullopt},
    {"KeyPressInBetweenResets", {shiftDown(0), shiftUp(0.1), {{false, 0, 0}, 0.15}, shiftDown(0.2), shiftUp(0.25)},
     std::nullopt},
    {"DoubleCommand",
     {{{true, leftCommandCode, SystemShortcut::commandBit}, 0}, {{true, leftCommandCode, 0}, 0.1},
      {{true, 54, SystemShortcut::commandBit}, 0.2}, {{true, 54, 0}, 0.3}},
     "doubleCommand"},
};
INSTANTIATE_TEST_SUITE_P(Rows, DoubleModifierCaptureTest, testing::ValuesIn(doubleTapRows),
                         [](const auto& info) { return info.param.name; });

TEST(DoubleModifierCaptureTest, WithoutDetectorsNothingFires) {
  DoubleModifierCapture capture;
  for (const auto& timed : {shiftDown(0), shiftUp(0.1), shiftDown(0.2), shiftUp(0.25)})
    EXPECT_FALSE(capture.feed(timed.event, timed.at));
}

}  // namespace
}  // namespace zandurex
