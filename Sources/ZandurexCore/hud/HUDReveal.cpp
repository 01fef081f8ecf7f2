#include "hud/HUDReveal.h"

namespace zandurex {

void HUDReveal::showWhenListening(Pending pending, std::chrono::milliseconds patience) {
  clear();
  pending_ = std::move(pending);
  timer_ = queue_.after(patience, [this] {
    timer_.reset();
    presentPending(true);
  });
}

bool HUDReveal::markListening() { return presentPending(false); }

bool HUDReveal::presentNow() { return presentPending(true); }

void HUDReveal::renamePending(std::string listeningKey) {
  if (pending_) pending_->listeningKey = std::move(listeningKey);
}

void HUDReveal::retarget(Pending pending) {
  if (pending_) pending_ = std::move(pending);
}

void HUDReveal::clear() {
  cancelTimer();
  pending_.reset();
  awaitsSound_ = false;
}

void HUDReveal::cancelTimer() {
  if (timer_) queue_.cancel(*timer_);
  timer_.reset();
}

bool HUDReveal::presentPending(bool awaitingSound) {
  if (!pending_) return false;
  const Pending pending = *pending_;
  clear();
  present_(pending, awaitingSound);
  if (awaitingSound) awaitsSound_ = true;
  return true;
}

}  // namespace zandurex
