#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "triggers/GestureMachine.h"

namespace zandurex {
namespace {

// Scenario tables: each row is a configuration and a list of timed inputs,
// each with the answer it must give, written as
//   "<verdict> [action(id)…] [replay:<kind>] [@<next deadline>]".

std::string describe(const TriggerStep& step) {
  static const char* kinds[] = {"beginPending", "start", "stop", "toggle", "fire", "cancelPending", "requestSubmit"};
  std::ostringstream text;
  text.precision(10);
  text << (step.verdict == Verdict::pass ? "pass" : "swallow");
  for (const auto& action : step.actions) {
    text << ' ' << kinds[static_cast<int>(action.kind)];
    if (action.kind != TriggerAction::Kind::requestSubmit) text << '(' << action.action.rawValue() << ')';
  }
  if (step.replay) text << (*step.replay == Replay::downOnly ? " replay:downOnly" : " replay:downAndUp");
  if (step.nextDeadline) text << " @" << *step.nextDeadline;
  return text.str();
}

using Input = std::function<std::optional<TriggerStep>(GestureMachine&)>;

struct Call {
  std::string label;
  Input input;
  std::string expected;
};

Call down(const TriggerKeyID& key, double at, std::string expected, std::optional<std::int64_t> holdOverride = {}) {
  return {"down@" + std::to_string(at),
          [=](GestureMachine& m) { return m.handle(KeyEvent{key, KeyPhase::down, at, false, holdOverride}, at); },
          std::move(expected)};
}
Call repeat(const TriggerKeyID& key, double at, std::string expected) {
  return {"repeat@" + std::to_string(at),
          [=](GestureMachine& m) { return m.handle(KeyEvent{key, KeyPhase::down, at, true, {}}, at); },
          std::move(expected)};
}
Call up(const TriggerKeyID& key, double at, std::string expected) {
  return {"up@" + std::to_string(at),
          [=](GestureMachine& m) { return m.handle(KeyEvent{key, KeyPhase::up, at, false, {}}, at); },
          std::move(expected)};
}
Call tick(double at, std::string expected) {
  return {"tick@" + std::to_string(at), [=](GestureMachine& m) { return m.tick(at); }, std::move(expected)};
}
Call tickReleased(double at, std::string expected) {
  return {"tickReleased@" + std::to_string(at),
          [=](GestureMachine& m) { return m.tick(at, [](const TriggerPress&) { return true; }); }, std::move(expected)};
}
Call other(double at, std::string expected) {
  return {"other@" + std::to_string(at), [=](GestureMachine& m) { return m.handle(OtherKeyInput{at}, at); },
          std::move(expected)};
}
Call interruptAll(double at, std::string expected) {
  return {"interrupt", [=](GestureMachine& m) { return m.handle(InterruptInput{at}, at); }, std::move(expected)};
}
Call setActive(std::set<GestureActionID> active, std::optional<double> until, std::string expected) {
  return {"setActive", [=](GestureMachine& m) { return m.setActive(active, until); }, std::move(expected)};
}
Call block(std::set<GestureActionID> actions, bool send, std::string expected) {
  return {"block", [=](GestureMachine& m) { return m.setBlockedActions(actions, send); }, std::move(expected)};
}
Call reconfigure(GestureConfig config, std::string expected) {
  return {"reconfigure", [=](GestureMachine& m) { return m.reconfigure(config); }, std::move(expected)};
}
Call resetAt(double at, std::string expected) {
  return {"reset", [=](GestureMachine& m) { return m.reset(at); }, std::move(expected)};
}

const GestureActionID dictate{"dictate"}, handsFree{"handsFree"}, paste{"paste"}, prompt{"prompt"}, other1{"other"};
const auto leftOption = TriggerKeyID::modifier(ModifierKey::leftOption);
const auto rightOption = TriggerKeyID::modifier(ModifierKey::rightOption);
const auto anyOption = TriggerKeyID::modifierAnySide(ModifierGroup::option);
const auto space = TriggerKeyID::key(49);
const auto returnKey = TriggerKeyID::key(36);
const auto commandV = TriggerKeyID::combo(9, {HoverModifiers::command});
const auto commandShiftV = TriggerKeyID::combo(9, {HoverModifiers::command | HoverModifiers::shift});

TriggerBinding bind(GestureActionID action, GestureActionKind kind, TriggerKeyID key, TriggerGesture gesture,
                    std::int64_t ms, std::optional<std::string> group = {}) {
  return {action, kind, key, gesture, ms, std::move(group), {}, false, false};
}

TriggerBinding warmingUp(TriggerBinding binding) {
  binding.warmsUpOnPress = true;
  return binding;
}

constexpr auto hold = TriggerGesture::hold;
constexpr auto tap = TriggerGesture::tap;
constexpr auto tapHold = TriggerGesture::tapHold;
constexpr auto whileHeld = GestureActionKind::whileHeld;
constexpr auto toggle = GestureActionKind::toggle;
constexpr auto once = GestureActionKind::once;

const GestureConfig optionHold({bind(dictate, whileHeld, leftOption, hold, 400)}, 300);
const GestureConfig optionTapAndTapHold({bind(handsFree, toggle, leftOption, tap, 250),
                                         bind(dictate, whileHeld, leftOption, tapHold, 300)},
                                        300);
const GestureConfig spaceTapAndHold({bind(handsFree, toggle, space, tap, 250), bind(dictate, whileHeld, space, hold, 400)},
                                    300);
const GestureConfig spaceTapAndTapHold({bind(handsFree, toggle, space, tap, 250),
                                        bind(dictate, whileHeld, space, tapHold, 300)},
                                       300);
const GestureConfig sendOnReturn({bind(dictate, whileHeld, leftOption, hold, 400)}, 300,
                                 TriggerSend{returnKey, 5000, 400});
const GestureConfig groupedHolds({bind(dictate, whileHeld, leftOption, hold, 100, "dictation"),
                                  bind(prompt, whileHeld, rightOption, hold, 100, "dictation")},
                                 300);
const GestureConfig ungroupedHolds({bind(dictate, whileHeld, leftOption, hold, 100),
                                    bind(prompt, whileHeld, rightOption, hold, 100)},
                                   300);
const GestureConfig warmUpOnCombo({warmingUp(bind(prompt, whileHeld, commandShiftV, hold, 400)),
                                   bind(dictate, whileHeld, leftOption, hold, 100)},
                                  300);

struct ScenarioRow {
  std::string name;
  GestureConfig config;
  std::vector<Call> calls;
};

const std::vector<ScenarioRow> scenarioRows{
    {"HoldStartsAtTheDeadlineAndStopsAtRelease",
     optionHold,
     {down(leftOption, 10.0, "pass @10.4"), tick(10.399, "pass @10.4"), tick(10.4, "pass start(dictate)"),
      up(leftOption, 11.0, "pass stop(dictate)")}},
    {"HoldOverrideShortensButNeverLengthens",
     optionHold,
     {down(leftOption, 10.0, "pass @10.1", 100), up(leftOption, 10.05, "pass"),
      down(leftOption, 11.0, "pass @11.4", 900), up(leftOption, 11.05, "pass"),
      down(leftOption, 12.0, "pass start(dictate)", -5)}},
    {"HoldOfZeroCompletesInTheKeyDownAnswer",
     GestureConfig({bind(dictate, whileHeld, leftOption, hold, 0)}, 300),
     {down(leftOption, 10.0, "pass start(dictate)"), up(leftOption, 10.1, "pass stop(dictate)")}},
    {"TapAtTheLimitCompletes",
     GestureConfig({bind(handsFree, toggle, leftOption, tap, 250)}, 300),
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.25, "pass toggle(handsFree)")}},
    {"TapPastTheLimitDoesNothing",
     GestureConfig({bind(handsFree, toggle, leftOption, tap, 250)}, 300),
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.3, "pass")}},
    {"ComboTapFiresAtKeyDown",
     GestureConfig({bind(paste, once, commandV, tap, 250)}, 300),
     {down(commandV, 10.0, "pass fire(paste)"), up(commandV, 12.0, "pass")}},
    {"ComboKeyUpFindsItsPressWhenModifiersChanged",
     GestureConfig({bind(prompt, whileHeld, commandV, hold, 100)}, 300),
     {down(commandV, 10.0, "pass @10.1"), tick(10.1, "pass start(prompt)"), up(commandShiftV, 10.5, "pass stop(prompt)")}},
    {"ModifierTapFiresAtKeyUp",
     GestureConfig({bind(paste, once, leftOption, tap, 250)}, 300),
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.1, "pass fire(paste)")}},
    {"AnySideBindingServesBothSides",
     GestureConfig({bind(paste, once, anyOption, tap, 250)}, 300),
     {down(rightOption, 10.0, "pass"), up(rightOption, 10.1, "pass fire(paste)"), down(leftOption, 11.0, "pass"),
      up(leftOption, 11.1, "pass fire(paste)")}},
    {"SingleTapBesideTapHoldWaitsForTheGap",
     optionTapAndTapHold,
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.1, "pass @10.4"), tick(10.4, "pass toggle(handsFree)")}},
    {"TapThenHoldWithinTheGap",
     optionTapAndTapHold,
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.1, "pass @10.4"), down(leftOption, 10.35, "pass @10.65"),
      tick(10.65, "pass start(dictate)"), up(leftOption, 11.0, "pass stop(dictate)")}},
    {"SecondPressAtTheGapEndIsTooLate",
     optionTapAndTapHold,
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.1, "pass @10.4"),
      down(leftOption, 10.4, "pass toggle(handsFree)")}},
    {"ToggleStartedAtTheGapEndSurvivesAPressInThatMillisecond",
     optionTapAndTapHold,
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.1, "pass @10.4"), tick(10.4, "pass toggle(handsFree)"),
      down(leftOption, 10.4, "pass"), up(leftOption, 10.45, "pass @10.75")}},
    {"ToggleStartedAtTheGapEndStopsOnTheNextMillisecond",
     optionTapAndTapHold,
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.1, "pass @10.4"), tick(10.4, "pass toggle(handsFree)"),
      down(leftOption, 10.401, "pass"), up(leftOption, 10.45, "pass toggle(handsFree)")}},
    {"SpaceQuickTapIsConsumed",
     spaceTapAndHold,
     {down(space, 5.0, "swallow @5.4"), up(space, 5.12, "swallow toggle(handsFree)")}},
    {"SpaceBetweenTapAndHoldIsTypedDownAndUp",
     spaceTapAndHold,
     {down(space, 5.0, "swallow @5.4"), up(space, 5.3, "swallow replay:downAndUp")}},
    {"SpaceHeldIsConsumedByTheHold",
     spaceTapAndHold,
     {down(space, 5.0, "swallow @5.4"), repeat(space, 5.2, "swallow @5.4"), tick(5.4, "pass start(dictate)"),
      up(space, 6.0, "swallow stop(dictate)")}},
    {"SpacePastTheTapLimitIsReplayedDownOnly",
     spaceTapAndTapHold,
     {down(space, 5.0, "swallow @5.251"), tick(5.251, "pass replay:downOnly"), repeat(space, 5.3, "pass"),
      up(space, 5.4, "pass")}},
    {"SpaceBeforeATypedKeyIsReplayedFirst",
     spaceTapAndHold,
     {down(space, 5.0, "swallow @5.4"), other(5.1, "pass replay:downOnly"), up(space, 5.2, "pass")}},
    {"SpaceWithOnlyATapFiresAtKeyDown",
     GestureConfig({bind(paste, once, space, tap, 250)}, 300),
     {down(space, 5.0, "swallow fire(paste)"), up(space, 5.1, "swallow")}},
    {"SpaceWithEveryActionBlockedTypesNormally",
     spaceTapAndHold,
     {block({handsFree, dictate}, false, "pass"), down(space, 5.0, "pass"), up(space, 5.1, "pass")}},
    {"ResetForgetsABufferedSpace",
     spaceTapAndHold,
     {down(space, 5.0, "swallow @5.4"), resetAt(5.1, "pass"), up(space, 5.2, "pass")}},
    {"SendDoublePressSubmits",
     sendOnReturn,
     {setActive({}, 100.0, "pass"), down(returnKey, 99.0, "pass"), up(returnKey, 99.05, "pass @99.45"),
      down(returnKey, 99.1, "pass @99.351"), up(returnKey, 99.15, "pass requestSubmit")}},
    {"SendWindowIsUsedOnce",
     sendOnReturn,
     {setActive({}, 100.0, "pass"), down(returnKey, 90.0, "pass"), up(returnKey, 90.05, "pass @90.45"),
      down(returnKey, 90.1, "pass @90.351"), up(returnKey, 90.15, "pass requestSubmit"), down(returnKey, 91.0, "pass"),
      up(returnKey, 91.05, "pass")}},
    {"SendSecondReleaseAtTheWindowEndIsTooLate",
     sendOnReturn,
     {setActive({}, 99.2, "pass"), down(returnKey, 99.0, "pass"), up(returnKey, 99.05, "pass @99.45"),
      down(returnKey, 99.1, "pass @99.351"), up(returnKey, 99.2, "pass")}},
    {"SameWindowReportedAgainKeepsTheWait",
     sendOnReturn,
     {setActive({}, 100.0, "pass"), down(returnKey, 99.0, "pass"), up(returnKey, 99.05, "pass @99.45"),
      setActive({}, 100.0, "pass @99.45"), down(returnKey, 99.1, "pass @99.351"),
      up(returnKey, 99.15, "pass requestSubmit")}},
    {"ReopenedWindowDropsTheWait",
     sendOnReturn,
     {setActive({}, 100.0, "pass"), down(returnKey, 99.0, "pass"), up(returnKey, 99.05, "pass @99.45"),
      setActive({}, std::nullopt, "pass"), setActive({}, 100.0, "pass"), down(returnKey, 99.1, "pass"),
      up(returnKey, 99.15, "pass @99.55")}},
    {"SendSecondPressInTheGapsLastMillisecond",
     sendOnReturn,
     {setActive({}, 100.0, "pass"), down(returnKey, 99.0, "pass"), up(returnKey, 99.05, "pass @99.45"),
      down(returnKey, 99.45, "pass @99.701"), up(returnKey, 99.5, "pass requestSubmit")}},
    {"GroupMemberDoesNotStartWhileAnotherIsHeld",
     groupedHolds,
     {down(leftOption, 10.0, "pass @10.1"), tick(10.1, "pass start(dictate)"), down(rightOption, 10.2, "pass"),
      tick(10.3, "pass"), up(leftOption, 10.5, "pass stop(dictate)")}},
    {"UngroupedActionsRunSideBySide",
     ungroupedHolds,
     {down(leftOption, 10.0, "pass @10.1"), tick(10.1, "pass start(dictate)"), down(rightOption, 10.2, "pass @10.3"),
      tick(10.3, "pass start(prompt)")}},
    {"ReconfigureKeepsAnUnchangedHold",
     optionHold,
     {down(leftOption, 10.0, "pass @10.4"), tick(10.4, "pass start(dictate)"),
      reconfigure(GestureConfig({bind(dictate, whileHeld, leftOption, hold, 400), bind(paste, once, commandV, tap, 250)},
                                300),
                  "pass"),
      up(leftOption, 11.0, "pass stop(dictate)")}},
    {"ReconfigureStopsAChangedHold",
     optionHold,
     {down(leftOption, 10.0, "pass @10.4"), tick(10.4, "pass start(dictate)"),
      reconfigure(GestureConfig({bind(dictate, whileHeld, leftOption, hold, 500)}, 300), "pass stop(dictate)"),
      up(leftOption, 11.0, "pass")}},
    {"ReconfigureForgetsPressesInFlight",
     optionHold,
     {down(leftOption, 10.0, "pass @10.4"), reconfigure(optionHold, "pass"), tick(10.4, "pass"),
      up(leftOption, 10.5, "pass")}},
    {"WarmUpAnnouncedAndCompleted",
     warmUpOnCombo,
     {down(commandShiftV, 10.0, "pass beginPending(prompt) @10.4"), tick(10.4, "pass start(prompt)"),
      up(commandShiftV, 10.6, "pass stop(prompt)")}},
    {"WarmUpCancelledWhenReleasedEarly",
     warmUpOnCombo,
     {down(commandShiftV, 10.0, "pass beginPending(prompt) @10.4"), up(commandShiftV, 10.1, "pass cancelPending(prompt)")}},
    {"BlockingCancelsWhatIsPending",
     warmUpOnCombo,
     {down(commandShiftV, 10.0, "pass beginPending(prompt) @10.4"), block({prompt}, false, "pass cancelPending(prompt)"),
      tick(10.4, "pass"), up(commandShiftV, 10.6, "pass")}},
    {"BlockingStopsHeldBeforeCancellingPending",
     warmUpOnCombo,
     {down(leftOption, 10.0, "pass @10.1"), tick(10.1, "pass start(dictate)"),
      down(commandShiftV, 10.2, "pass beginPending(prompt) @10.6"),
      block({prompt, dictate}, false, "pass stop(dictate) cancelPending(prompt)"), up(leftOption, 10.7, "pass")}},
    {"BlockingTheSameSetTwiceChangesNothing",
     optionHold,
     {block({dictate}, false, "pass"), block({dictate}, false, "unchanged")}},
    {"InterruptDropsALoneModifiersGesture",
     optionHold,
     {down(leftOption, 10.0, "pass @10.4"), interruptAll(10.1, "pass"), tick(10.4, "pass"), up(leftOption, 10.5, "pass")}},
    {"WhileHeldHoldReleasedUnseenIsATooLongTap",
     GestureConfig({bind(dictate, whileHeld, leftOption, hold, 400), bind(paste, once, leftOption, tap, 250)}, 300),
     {down(leftOption, 10.0, "pass @10.4"), tickReleased(10.4, "pass"), up(leftOption, 10.5, "pass")}},
    {"ResetStopsHeldAndCancelsPending",
     warmUpOnCombo,
     {down(leftOption, 10.0, "pass @10.1"), tick(10.1, "pass start(dictate)"),
      down(commandShiftV, 10.2, "pass beginPending(prompt) @10.6"),
      resetAt(10.3, "pass stop(dictate) cancelPending(prompt)")}},
    {"RunningToggleStopsOnTheNextPress",
     GestureConfig({bind(handsFree, toggle, leftOption, tap, 250)}, 300),
     {down(leftOption, 10.0, "pass"), up(leftOption, 10.1, "pass toggle(handsFree)"),
      setActive({handsFree}, std::nullopt, "pass"), down(leftOption, 11.0, "pass"),
      up(leftOption, 11.1, "pass toggle(handsFree)"), setActive({}, std::nullopt, "pass")}},
    {"TimeNeverRunsBackwards",
     optionHold,
     {down(leftOption, 10.0, "pass @10.4"), up(leftOption, 9.0, "pass"), down(leftOption, 9.5, "pass @10.4")}},
};

class GestureScenarioTest : public testing::TestWithParam<ScenarioRow> {};

TEST_P(GestureScenarioTest, AnswersEachInput) {
  GestureMachine machine(GetParam().config);
  for (const auto& call : GetParam().calls) {
    const auto answer = call.input(machine);
    EXPECT_EQ(answer ? describe(*answer) : "unchanged", call.expected) << call.label;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, GestureScenarioTest, testing::ValuesIn(scenarioRows),
                         [](const auto& info) { return info.param.name; });

TEST(GestureMachineTest, ActionsAreAttributedToTheirPresses) {
  GestureMachine machine(warmUpOnCombo);
  machine.handle(KeyEvent{leftOption, KeyPhase::down, 10.0, false, {}}, 10.0);
  machine.tick(10.1);
  machine.handle(KeyEvent{commandShiftV, KeyPhase::down, 10.2, false, {}}, 10.2);
  const auto step = machine.reset(10.3);
  ASSERT_EQ(step.actions.size(), 2u);
  EXPECT_EQ(step.pressForActionAt(0), (TriggerPress{leftOption, 10.0}));
  EXPECT_EQ(step.pressForActionAt(1), (TriggerPress{commandShiftV, 10.2}));
}

TEST(GestureMachineTest, ReportsPolledHoldsAndTheCharacterPress) {
  GestureMachine machine(GestureConfig({bind(dictate, whileHeld, TriggerKeyID::modifierSet(HoverModifiers{3}), hold, 0),
                                        bind(handsFree, toggle, space, tap, 250), bind(paste, once, space, hold, 400)},
                                       300));
  machine.handle(KeyEvent{TriggerKeyID::modifierSet(HoverModifiers{3}), KeyPhase::down, 1.0, false, {}}, 1.0);
  EXPECT_TRUE(machine.hasPolledHold());
  EXPECT_EQ(machine.heldPresses().size(), 1u);
  EXPECT_FALSE(machine.tracksCharacterPress());
  machine.handle(KeyEvent{space, KeyPhase::down, 1.1, false, {}}, 1.1);
  EXPECT_TRUE(machine.tracksCharacterPress());
  const auto released = machine.tick(1.2, [](const TriggerPress& press) { return press.key.isModifierSet(); });
  EXPECT_EQ(describe(released), "pass stop(dictate) @1.5");
  EXPECT_FALSE(machine.hasPolledHold());
}

}  // namespace
}  // namespace zandurex
