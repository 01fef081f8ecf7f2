#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "concurrency/KolviMutex.h"
#include "input/ActiveKeyboardTap.h"
#include "triggers/SpaceVoiceSignals.h"
#include "triggers/TriggerAdapter.h"

namespace zandurex {

// The trigger adapter for the one character trigger key, the Space bar. A
// plain Space press the hub swallows is held back; when a later step (or the
// hub) asks for it, it is typed after all, unless the keyboard focus moved
// meanwhile. Every other key press reaches the hub as another key. It also
// feeds the typing and key signals of the voice submit gesture.
class ActiveTapAdapter final : public TriggerAdapter, public std::enable_shared_from_this<ActiveTapAdapter> {
 public:
  struct Setup {
    std::vector<TriggerRegistrationRow> rows;
    std::function<double()> clock;
    std::shared_ptr<SpaceVoiceSignals> voiceSignals;
    std::function<void()> onTapDisabled;  // tap thread
    ActiveKeyboardTap::Factory makeTap;
    bool allowsSecureInput = false;
  };

  explicit ActiveTapAdapter(Setup setup);
  ~ActiveTapAdapter() override;

  std::string name() const override { return "active"; }
  std::vector<TriggerRegistrationRow> registrationRows() const override { return setup_.rows; }
  // Nothing without rows. Throws SystemFailure: busy when started, or the tap's failure.
  void start(Sink sink) override;
  void stop() override;
  void discardPending() override;
  void resumeHeldPresses(const std::vector<TriggerPress>& presses) override;
  void deliver(Replay replay) override;

 private:
  struct Pending {
    bool holdsDown = false;   // a Space key-down is held back
    bool tracksSpace = false;  // a Space press is in progress that we hold back or treat as held
    std::optional<std::uint64_t> focus;  // the focus epoch when the Space was held back
    std::uint64_t window = 0;            // the focused window then
    std::uint64_t generation = 0;        // raised by every reset
    std::optional<std::uint64_t> runID;
    ActiveKeyboardTap* tap = nullptr;  // alive while runID is set
    void reset();
  };

  Verdict receive(const ActiveKeyboardTap::Event& event, const Sink& sink, std::uint64_t runID);
  void play(Replay replay, Pending& pending);  // under the lock
  // The tap lost the keyboard: the held Space is settled through the hub first.
  void repair(std::uint64_t runID, const Sink& sink, bool alwaysReenable);
  void checkHealth(std::uint64_t runID, const Sink& sink);
  void markFieldContextStale();
  bool blocked() const;

  const Setup setup_;
  KolviMutex<Pending> pending_;
  KolviMutex<std::shared_ptr<ActiveKeyboardTap>> registration_;
};

}  // namespace zandurex
