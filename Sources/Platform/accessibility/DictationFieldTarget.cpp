#include "accessibility/DictationFieldTarget.h"

#include <unistd.h>

#include <chrono>

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/FocusedField.h"

namespace zandurex {

namespace {

constexpr std::chrono::milliseconds kLookPause{75};
constexpr int kMoreLooks = 2;

using Done = std::function<void(DictationFieldTarget)>;

// The element that has the keyboard focus, when it lies in the process.
void readField(AccessibilityQueue& queue, DictationFieldTarget& target) {
  const auto focused = focusedField(queue);
  if (!focused || focused->pid != target.app.pid) return;
  target.field = focused->target;
  target.role = focused->role;
}

DictationFieldTarget firstLook(AccessibilityQueue& queue, const FrontmostApplication& app, bool withField) {
  DictationFieldTarget target{app, std::nullopt, nullptr, std::nullopt};
  const auto frontmost = frontmostApplication();
  if (!frontmost || !isSameInstance(*frontmost, app)) return target;
  target.window = frontmost->window;
  if (withField) readField(queue, target);
  return target;
}

void lookAgain(MainQueue& main, AccessibilityQueue& queue, DictationFieldTarget first, std::stop_token stop,
               int looksLeft, Done done) {
  main.after(kLookPause, [&main, &queue, first, stop, looksLeft, done] {
    if (stop.stop_requested()) return done(first);
    queue.post([&main, &queue, first, stop, looksLeft, done] {
      std::optional<DictationFieldTarget> next;
      if (first.isWindowCurrent()) {
        next = DictationFieldTarget{first.app, first.window, nullptr, std::nullopt};
        readField(queue, *next);
      }
      main.post([&main, &queue, first, next, stop, looksLeft, done] {
        if (!next) return done(first);
        if (next->field) return done(*next);
        if (looksLeft > 1) return lookAgain(main, queue, first, stop, looksLeft - 1, done);
        done(first);
      });
    });
  });
}

}  // namespace

void DictationFieldTarget::capture(MainQueue& main, AccessibilityQueue& queue, FrontmostApplication app,
                                   bool readField, std::stop_token stop, Done done) {
  // Our own windows hold no field a dictation goes to.
  const bool withField = readField && app.pid != getpid();
  queue.post([&main, &queue, app = std::move(app), withField, stop = std::move(stop), done = std::move(done)] {
    DictationFieldTarget first = firstLook(queue, app, withField);
    main.post([&main, &queue, first, withField, stop, done] {
      if (!withField || !first.window || first.field) return done(first);
      lookAgain(main, queue, first, stop, kMoreLooks, done);
    });
  });
}

bool DictationFieldTarget::isWindowCurrent() const {
  const auto frontmost = frontmostApplication();
  if (!frontmost || !isSameInstance(*frontmost, app)) return false;
  return !window || frontmost->window == *window;
}

bool DictationFieldTarget::isCurrent(AccessibilityQueue& queue) const {
  if (!field || !isWindowCurrent()) return false;
  const auto focused = focusedField(queue);
  return focused && focused->pid == app.pid && focused->target && focused->target->isSame(*field);
}

}  // namespace zandurex
