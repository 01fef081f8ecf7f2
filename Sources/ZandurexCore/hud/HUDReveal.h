#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "concurrency/MainQueue.h"
#include "hud/HUDControlGroup.h"

namespace zandurex {

// Brings the panel up when listening really starts, or in the preparing
// state once the patience has run out, whichever comes first.
class HUDReveal {
 public:
  struct Pending {
    std::string listeningKey;
    std::optional<HUDSessionMode> sessionMode;
  };
  // Puts the panel on screen for the pending session; awaitingSound means
  // the microphone has not delivered sound yet (preparing).
  using Present = std::function<void(const Pending&, bool awaitingSound)>;

  HUDReveal(MainQueue& queue, Present present) : queue_(queue), present_(std::move(present)) {}
  ~HUDReveal() { clear(); }
  HUDReveal(const HUDReveal&) = delete;
  HUDReveal& operator=(const HUDReveal&) = delete;

  // Forgets an older reveal and waits for the first sound or the patience.
  void showWhenListening(Pending pending, std::chrono::milliseconds patience);
  // The first sound arrived. Presents a pending session as listening and
  // answers true; with nothing pending answers false.
  bool markListening();
  // A message must not wait for the microphone: presents a pending session
  // at once as preparing. False with nothing pending.
  bool presentNow();
  // A new listening key for the pending session; its mode stays.
  void renamePending(std::string listeningKey);
  // The pending session switched its mode; nothing without one pending.
  void retarget(Pending pending);
  // show and hide forget any reveal; awaitsSound is cleared too.
  void clear();

  const std::optional<Pending>& pending() const { return pending_; }
  bool awaitsSound() const { return awaitsSound_; }
  void setAwaitsSound(bool awaits) { awaitsSound_ = awaits; }

 private:
  void cancelTimer();
  // Empties the reveal before presenting, as the panel's show does.
  bool presentPending(bool awaitingSound);

  MainQueue& queue_;
  Present present_;
  std::optional<Pending> pending_;
  std::optional<TimerId> timer_;
  bool awaitsSound_ = false;
};

}  // namespace zandurex
