#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "triggers/GestureActionID.h"
#include "triggers/TriggerKeyID.h"

namespace zandurex {

// Plain values that travel between the trigger runtime, the gesture machine
// and the trigger settings. Times in seconds are on the runtime's clock.

enum class TriggerGesture { hold, tap, tapHold };
// "hold", "tap", "tapHold".
std::string_view gestureName(TriggerGesture gesture);
std::optional<TriggerGesture> gestureNamed(std::string_view name);
enum class KeyPhase { down, up };
enum class Verdict { pass, swallow };
// What the runtime re-posts of a swallowed space bar.
enum class Replay { downOnly, downAndUp };

// The send trigger: a double press that submits freshly dictated text.
struct TriggerSend {
  TriggerKeyID key;
  std::int64_t windowMs = 0;
  std::int64_t doubleGapMs = 0;

  // {"key", "windowMs", "doubleGapMs"}, all required; throws
  // TriggerKeyID::DecodeError naming the member.
  JSONValue encoded() const;
  static TriggerSend decoded(const JSONValue& value);

  friend bool operator==(const TriggerSend&, const TriggerSend&) = default;
};

struct KeyEvent {
  TriggerKeyID key;
  KeyPhase phase = KeyPhase::down;
  double at = 0;
  bool isRepeat = false;
  // Replaces a longer hold binding time for this press.
  std::optional<std::int64_t> holdMsOverride;

  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

struct TriggerPress {
  TriggerKeyID key;
  double at = 0;

  friend bool operator==(const TriggerPress&, const TriggerPress&) = default;
};

// Every pending gesture of lone modifiers and modifier sets is dropped.
struct InterruptInput {
  double at = 0;
};
// Modifier gestures were interrupted, except those of the preserved keys;
// lone modifiers only when `includesLone`.
struct ModifierInterruptInput {
  double at = 0;
  std::vector<TriggerKeyID> preserving;
  bool includesLone = false;
};
// A key that is no trigger was typed.
struct OtherKeyInput {
  double at = 0;
};

using TriggerInput = std::variant<KeyEvent, InterruptInput, ModifierInterruptInput, OtherKeyInput>;

struct TriggerAction {
  enum class Kind { beginPending, start, stop, toggle, fire, cancelPending, requestSubmit };
  Kind kind = Kind::fire;
  GestureActionID action;  // empty for requestSubmit

  friend bool operator==(const TriggerAction&, const TriggerAction&) = default;
};

// The machine's answer to one input.
struct TriggerStep {
  Verdict verdict = Verdict::pass;
  std::optional<Replay> replay;
  std::vector<TriggerAction> actions;
  std::optional<double> nextDeadline;  // seconds; call tick then
  std::optional<TriggerPress> press;   // the press the actions are attributed to
  // One entry per action when present.
  std::optional<std::vector<std::optional<TriggerPress>>> actionPresses;

  std::optional<TriggerPress> pressForActionAt(std::size_t index) const;

  // Equal when every action is attributed to equal presses, whether listed
  // in actionPresses or implied by `press`.
  friend bool operator==(const TriggerStep& lhs, const TriggerStep& rhs);
};

struct TriggerBinding {
  GestureActionID action;
  GestureActionKind kind = GestureActionKind::once;
  TriggerKeyID key;
  TriggerGesture gesture = TriggerGesture::tap;
  std::int64_t ms = 0;  // hold time for hold and tapHold, tap limit for tap
  std::optional<std::string> group;
  std::set<GestureActionID> alsoStops;
  bool warmsUpOnPress = false;
  bool isIndependent = false;

  bool matches(const TriggerKeyID& pressed) const { return key.matches(pressed); }
  bool matches(const KeyEvent& event) const { return key.matches(event.key); }
  // A tap starts it and a later press stops it.
  bool isToggleLike() const {
    return kind == GestureActionKind::toggle || (kind == GestureActionKind::whileHeld && gesture == TriggerGesture::tap);
  }

  friend bool operator==(const TriggerBinding&, const TriggerBinding&) = default;
};

struct GestureConfig {
  GestureConfig() = default;
  // Widens `independentToggles` by every independent toggle-like binding.
  GestureConfig(std::vector<TriggerBinding> bindings, std::int64_t tapGapMs, std::optional<TriggerSend> send = {},
                std::map<GestureActionID, std::string> actionGroups = {},
                std::set<GestureActionID> independentToggles = {});

  std::vector<TriggerBinding> bindings;  // priority order
  std::int64_t tapGapMs = 0;
  std::optional<TriggerSend> send;
  std::map<GestureActionID, std::string> actionGroups;
  std::set<GestureActionID> independentToggles;

  friend bool operator==(const GestureConfig&, const GestureConfig&) = default;
};

}  // namespace zandurex
