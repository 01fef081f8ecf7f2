#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "triggers/TriggerTypes.h"

namespace zandurex {

// Turns timed key presses and releases of trigger keys into trigger actions.
//
// Threading: a plain value with no thread, clock or timer. Its owner (the
// trigger hub) calls it under its own lock, one input at a time, from
// whichever thread delivers the input or timer. Every operation takes the
// current time, mutates the machine and answers one TriggerStep; the caller
// arms a single timer at the step's nextDeadline and calls tick then.
//
// Inside, times are whole milliseconds; input time never runs backwards (an
// older input is handled at the last one's time). Bindings are referred to by
// their index in the configuration, and the containers keep their capacity,
// so an input that yields no action does not allocate once warmed up.
class GestureMachine {
 public:
  using ReleaseTest = std::function<bool(const TriggerPress&)>;

  explicit GestureMachine(GestureConfig config);

  TriggerStep handle(const TriggerInput& input, double now);
  // The timer fired; the keys of recorded presses are taken as still down.
  TriggerStep tick(double now);
  // The timer fired; `shouldReleaseHold` answers true when the key of a
  // press is in fact no longer down.
  TriggerStep tick(double now, const ReleaseTest& shouldReleaseHold);
  // Forgets every press; stops held actions and cancels a pending warm-up.
  TriggerStep reset(double at);

  // What runs now and when the send window after a dictation ends (seconds).
  TriggerStep setActive(const std::set<GestureActionID>& active, std::optional<double> sendWindowUntil);
  // A key-down the machine saw was not delivered and is taken back.
  TriggerStep discardPress(const TriggerPress& press);

  // Installs new bindings under a live machine: held actions whose bindings
  // did not change keep running, everything else in flight is forgotten.
  TriggerStep reconfigure(GestureConfig config);
  // Nothing when neither the set nor the flag changed.
  std::optional<TriggerStep> setBlockedActions(const std::set<GestureActionID>& actions, bool blocksSend);

  std::vector<TriggerPress> heldPresses() const;
  // A held action was started by a modifier-set key, or by a single modifier
  // whose action has an independent binding: the caller polls those keys.
  bool hasPolledHold() const;
  // The space bar is down with a character state.
  bool tracksCharacterPress() const;

  const GestureConfig& config() const { return config_; }

 private:
  struct Ticket {
    double until = 0;
    std::int64_t revision = 0;
    friend bool operator==(const Ticket&, const Ticket&) = default;
  };

  struct SendWindow {
    std::optional<Ticket> ticket;
    std::int64_t revision = 0;
    std::optional<double> usedUntil;

    bool consume(const Ticket& given, double at);
  };

  static constexpr int none = -1;  // no binding index

  struct Bindings {
    int hold = none;
    std::int64_t holdMs = 0;  // the hold time in force for this press
    int tap = none;
    int tapHold = none;
    std::optional<Ticket> send;

    bool empty() const { return hold == none && tap == none && tapHold == none && !send; }
  };

  struct TapHoldWait {
    int binding = none;
    std::int64_t gapUntil = 0;
  };

  struct SendWait {
    TriggerKeyID key;
    Ticket ticket;
    std::int64_t gapUntil = 0;
    int tapHold = none;
  };

  struct FirstTap {
    std::int64_t order = 0;
    TriggerPress source;
    std::int64_t releasedAt = 0;
    int tapBinding = none;
    std::int64_t tapMax = 0;
    std::optional<TapHoldWait> tapHold;
    std::optional<SendWait> send;

    bool hasWait() const { return tapHold || send; }
  };

  struct SecondPress {
    FirstTap tap;
    std::optional<FirstTap> unmatchedWait;
  };

  enum class CharacterPress { buffered, consumed, consumedByToggleStop, replayed };

  struct Phase {
    enum class Kind { first, second, toggleStop, resolved };
    Kind kind = Kind::resolved;
    Bindings bindings;                  // first, toggleStop
    SecondPress second;                 // second
    std::vector<GestureActionID> stops;  // toggleStop
  };

  struct Press {
    std::int64_t order = 0;
    std::int64_t at = 0;
    TriggerPress source;
    Phase phase;
    std::optional<CharacterPress> character;
  };

  struct PendingPress {
    std::int64_t order = 0;
    TriggerPress press;
    GestureActionID action;
  };

  struct ToggleChange {
    bool started = false;  // else stopped
    TriggerPress press;
    std::optional<std::int64_t> tapGapDeadline;
  };

  struct ActionEffect {
    TriggerAction action;
    std::optional<TriggerPress> press;
  };

  struct Expiration {
    std::optional<TriggerKeyID> key;
    std::int64_t at = 0;
    std::int64_t order = 0;
  };

  struct Outcome {
    Verdict verdict = Verdict::pass;
    std::optional<Replay> replay;
  };

  using Effects = std::vector<ActionEffect>;

  // Core gesture rules.
  std::int64_t enter(double at);
  TriggerStep handleKey(const KeyEvent& event, double now);
  TriggerStep interrupt(double at, const std::vector<TriggerKeyID>& preserving, bool includesLone);
  Outcome pressKey(const TriggerKeyID& key, const KeyEvent& event, std::int64_t at, double pressedAt,
                   std::optional<Ticket> send);
  Outcome releaseKey(const TriggerKeyID& key, bool isCharacter, std::int64_t at, double now);
  Bindings bindingsFor(const KeyEvent& event, std::optional<Ticket> send, bool forToggleStop) const;
  void finishFirstPress(const Press& press, const Bindings& bindings, std::int64_t at, std::int64_t duration);
  void finishTap(const FirstTap& tap, std::optional<std::int64_t> tapGapDeadline);
  void completeGesture(const TriggerBinding& binding, std::int64_t order, const TriggerPress& press,
                       std::optional<std::int64_t> tapGapDeadline);
  void expire(const Expiration& expiration, const ReleaseTest* shouldReleaseHold);
  std::optional<Expiration> nextExpiration(const TriggerKeyID* preservingFor, const Ticket* ticket,
                                           std::optional<std::int64_t> at) const;
  void advanceDeadlines(std::int64_t through, const TriggerKeyID* preservingFor, const Ticket* ticket,
                        const ReleaseTest* shouldReleaseHold);
  TriggerStep step(Verdict verdict, std::optional<Replay> replay);

  // Character key (the space bar).
  static std::optional<Replay> releaseReplay(std::optional<CharacterPress> state, bool usedCharacter);
  static Verdict verdictFor(std::optional<CharacterPress> state);
  void replayCharacterIfBuffered(const TriggerKeyID& key);
  void cancelCharacterGestures();

  // Send window and second press.
  std::optional<Ticket> offeredTicket(double handlingTime) const;
  void updateSendWindow(std::optional<double> until);
  std::pair<std::optional<FirstTap>, std::optional<SecondPress>> takeFirstTap(const TriggerKeyID& key,
                                                                              std::optional<Ticket> send,
                                                                              std::int64_t at);
  void discardSendWaits(const TriggerKeyID* except);

  // Running actions and toggle stops.
  bool isRunningToggle(GestureActionID action) const;
  std::vector<GestureActionID> runningToggles() const;
  const std::string* groupOf(GestureActionID action) const;
  bool canStart(const TriggerBinding& binding) const;
  bool canComplete(const TriggerBinding& binding, const TriggerKeyID& key) const;
  bool canOfferSend() const;
  bool hasIndependentGesture(const TriggerKeyID& key) const;
  std::vector<GestureActionID> toggleStops(const TriggerKeyID& key, std::int64_t at) const;
  std::vector<GestureActionID> deferredToggleStops(const TriggerBinding& binding, const TriggerKeyID& key) const;
  template <class Covers>
  std::vector<GestureActionID> toggleStopsUsing(Covers covers, std::optional<std::int64_t> exceptStartedAt) const;
  void stopToggles(const std::vector<GestureActionID>& actions, const TriggerPress& press);
  void stopHeld(const TriggerKeyID* key, const std::set<GestureActionID>* actions);
  void cancelPending(std::int64_t order);
  void completeStart(const TriggerBinding& binding, std::int64_t order, ActionEffect effect);
  void forgetToggleStops(const std::vector<GestureActionID>& stopped);
  void resolvePendingExternally(std::int64_t order);

  // Reconfiguration and blocking.
  std::optional<FirstTap> excluding(FirstTap tap, const std::set<GestureActionID>& actions, bool send) const;

  // Small lookups over the flat containers.
  const TriggerBinding& binding(int index) const { return config_.bindings[static_cast<std::size_t>(index)]; }
  std::int64_t tapLimit(const Bindings& bindings) const;
  static std::int64_t firstTapDeadline(const FirstTap& tap);
  Press* pressOf(const TriggerKeyID& key);
  const Press* pressOf(const TriggerKeyID& key) const;
  void putFirstTap(const FirstTap& tap);
  std::optional<FirstTap> takeFirstTapOfOrder(std::int64_t order);
  ToggleChange* toggleChange(GestureActionID action);
  const ToggleChange* toggleChange(GestureActionID action) const;
  void eraseToggleChange(GestureActionID action);
  bool isBlocked(GestureActionID action) const { return blockedActions_.contains(action); }
  bool isHeld(GestureActionID action) const;
  void emit(TriggerAction::Kind kind, GestureActionID action, std::optional<TriggerPress> press);

  GestureConfig config_;
  std::vector<std::pair<TriggerKeyID, Press>> keys_;
  std::vector<TriggerKeyID> discardedCharacterKeys_;
  std::vector<FirstTap> firstTaps_;
  std::int64_t nextPressOrder_ = 0;
  std::optional<double> lastInputAt_;
  std::optional<PendingPress> pendingPress_;
  std::vector<std::pair<GestureActionID, TriggerPress>> held_;
  std::set<GestureActionID> active_;
  std::set<GestureActionID> blockedActions_;
  bool blocksSend_ = false;
  std::vector<std::pair<GestureActionID, ToggleChange>> toggleChanges_;
  SendWindow sendWindow_;
  std::optional<Replay> pendingCharacterReplay_;
  // The effects of the input being handled; reused so its capacity stays.
  Effects effects_;
};

}  // namespace zandurex
