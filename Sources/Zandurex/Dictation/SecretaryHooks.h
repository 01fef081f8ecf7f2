#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictation/SecretaryProgress.h"
#include "dictation/SecretaryTargetTracker.h"
#include "usage/UsageCounters.h"

namespace zandurex {

// How hands-free dictation reaches the desktop and tells the rest of the
// application. Absent hooks do nothing; without `focusedTarget` no field is
// ever found and every piece is kept for the stop.
struct SecretaryHooks {
  // Puts a text on the clipboard for the user to paste.
  std::function<void(const std::string&)> leaveInClipboard;
  // Whether the user holds Control: the piece then goes to the caret.
  std::function<bool()> isCommandHeld;
  // Types Ctrl+End into the process, to put the caret at the end.
  std::function<void(std::int32_t pid)> pressCaretToEnd;
  // Finds the focused text field and starts a tracker on it; answers on the
  // main thread, none when no field was found.
  std::function<void(std::function<void(std::shared_ptr<SecretaryTargetTracker>)>)> focusedTarget;
  // Runs blocking field work where accessibility calls belong (the
  // accessibility queue); the work posts its own answer back.
  std::function<void(std::function<void()>)> onFieldQueue;
  std::function<void()> onFirstInsert;
  std::function<void(const SecretaryCounters&)> onFinished;
};

// The hands-free part of a dictation session: its field, what it wrote and
// what waits, and the pieces queued for writing one at a time.
struct SecretarySession {
  std::shared_ptr<SecretaryTargetTracker> target;
  SecretaryProgress progress;
  std::optional<std::string> caretToEndWay;
  std::deque<std::string> queue;
  bool writing = false;
  // Run once the queue is empty and no piece is being written.
  std::vector<std::function<void()>> whenIdle;
};

}  // namespace zandurex
