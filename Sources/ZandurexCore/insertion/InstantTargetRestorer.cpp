#include "insertion/InstantTargetRestorer.h"

#include <chrono>

namespace zandurex {

namespace {

// Lets the application settle into the focus before the paste follows.
constexpr std::chrono::milliseconds kSettle{80};

}  // namespace

void InstantTargetRestorer::restore(const InstantTargetMemory& memory, std::stop_token stop,
                                    std::function<void(Outcome)> done) const {
  const std::int32_t pid = memory.field.pid;
  const auto owner = hooks_.bundleIdentifier(pid);
  if (!owner || *owner != memory.bundleIdentifier) return done(Outcome::targetGone);
  hooks_.currentFocus([this, field = memory.field, stop = std::move(stop), done = std::move(done)](
                          std::optional<FocusedTarget> current) {
    if (current && current->pid == field.pid && current->target && field.target &&
        current->target->isSame(*field.target)) {
      return done(Outcome::alreadyThere);
    }
    hooks_.activation.bringForward(queue_, field.pid, [this, field, stop, done](bool) {
      const auto settled = [this, done](Outcome outcome) { queue_.after(kSettle, [done, outcome] { done(outcome); }); };
      const auto focusable = std::dynamic_pointer_cast<FocusRestorableTextTarget>(field.target);
      if (stop.stop_requested()) return done(Outcome::appOnly);
      if (!focusable) return settled(Outcome::appOnly);
      hooks_.restoreFocus(focusable, [settled](bool took) { settled(took ? Outcome::restored : Outcome::appOnly); });
    });
  });
}

}  // namespace zandurex
