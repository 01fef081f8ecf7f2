// Cost of one key event in the gesture machine, which runs on the key-event
// path before the event is passed on or swallowed. The configuration is the
// size of a real one: four dictation rows, ten application hotkeys and the
// send trigger. Not measured: the trigger hub's lock, its timer and the
// delivery of actions to the main thread.
#include <array>

#include "LatencyCounters.h"
#include "triggers/GestureMachine.h"

namespace {

using namespace zandurex;

TriggerBinding bind(const char* action, GestureActionKind kind, TriggerKeyID key, TriggerGesture gesture,
                    std::int64_t ms) {
  return {GestureActionID{action}, kind, key, gesture, ms, std::nullopt, {}, false, false};
}

GestureConfig realisticConfig() {
  const auto anyOption = TriggerKeyID::modifierAnySide(ModifierGroup::option);
  const auto rightCommand = TriggerKeyID::modifier(ModifierKey::rightCommand);
  const auto space = TriggerKeyID::key(49);
  const auto combo = [](std::uint32_t code, std::int64_t modifiers) {
    return TriggerKeyID::combo(code, HoverModifiers{modifiers});
  };
  return GestureConfig(
      {bind("pushToTalk", GestureActionKind::whileHeld, rightCommand, TriggerGesture::hold, 300),
       bind("handsFree", GestureActionKind::toggle, rightCommand, TriggerGesture::tap, 250),
       bind("pushToTalkTranslated", GestureActionKind::whileHeld, space, TriggerGesture::hold, 400),
       bind("handsFreeTranslated", GestureActionKind::toggle, anyOption, TriggerGesture::tapHold, 300),
       bind("pasteLast", GestureActionKind::once, combo(9, 5), TriggerGesture::tap, 250),
       bind("reportLast", GestureActionKind::once, combo(11, 7), TriggerGesture::tap, 250),
       bind("subtitles", GestureActionKind::toggle, combo(1, 10), TriggerGesture::tap, 250),
       bind("meeting", GestureActionKind::toggle, combo(46, 9), TriggerGesture::tap, 250),
       bind("hoverHold", GestureActionKind::whileHeld, TriggerKeyID::modifierSet(HoverModifiers{3}),
            TriggerGesture::hold, 0),
       bind("keyboardConvert", GestureActionKind::once, TriggerKeyID::modifierSet(HoverModifiers{20}),
            TriggerGesture::tap, 250)},
      300, TriggerSend{TriggerKeyID::key(36), 5000, 400});
}

// Presses and releases as they come while typing with triggers in between.
struct Event {
  TriggerKeyID key;
  KeyPhase phase;
};

const std::array<Event, 12> events{{
    {TriggerKeyID::key(49), KeyPhase::down},
    {TriggerKeyID::key(49), KeyPhase::up},
    {TriggerKeyID::modifier(ModifierKey::rightCommand), KeyPhase::down},
    {TriggerKeyID::modifier(ModifierKey::rightCommand), KeyPhase::up},
    {TriggerKeyID::modifier(ModifierKey::leftOption), KeyPhase::down},
    {TriggerKeyID::modifier(ModifierKey::leftOption), KeyPhase::up},
    {TriggerKeyID::combo(9, HoverModifiers{5}), KeyPhase::down},
    {TriggerKeyID::combo(9, HoverModifiers{5}), KeyPhase::up},
    {TriggerKeyID::key(36), KeyPhase::down},
    {TriggerKeyID::key(36), KeyPhase::up},
    {TriggerKeyID::key(0), KeyPhase::down},
    {TriggerKeyID::key(0), KeyPhase::up},
}};

void BM_GestureMachine_KeyEvent(benchmark::State& state) {
  GestureMachine machine(realisticConfig());
  double now = 1000.0;
  std::size_t next = 0;
  zandurex::bench::measure_latency(state, [&] {
    now += 0.04;
    const auto& event = events[next];
    next = (next + 1) % events.size();
    auto step = machine.handle(KeyEvent{event.key, event.phase, now, false, std::nullopt}, now);
    benchmark::DoNotOptimize(step);
  });
}
BENCHMARK(BM_GestureMachine_KeyEvent);

// A key with no binding while nothing is pending: the common case of typing.
void BM_GestureMachine_UnboundKey(benchmark::State& state) {
  GestureMachine machine(realisticConfig());
  double now = 1000.0;
  bool down = true;
  zandurex::bench::measure_latency(state, [&] {
    now += 0.04;
    auto step = machine.handle(KeyEvent{TriggerKeyID::key(0), down ? KeyPhase::down : KeyPhase::up, now, false,
                                        std::nullopt},
                               now);
    down = !down;
    benchmark::DoNotOptimize(step);
  });
}
BENCHMARK(BM_GestureMachine_UnboundKey);

}  // namespace
