#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "insertion/TextTarget.h"

namespace zandurex {

// Every system effect of a paste, as operations bound to the main thread.
// Asynchronous operations answer through their callback on the main thread.
struct PasteHAL {
  using Pid = std::optional<std::int32_t>;

  // A password field has the focus, or another client grabs the keyboard.
  std::function<bool()> isSecureInputEnabled;
  std::function<bool()> isAllowedToPostEvents;
  // The focused element, looked up on the accessibility queue with retries.
  std::function<void(std::function<void(std::optional<FocusedTarget>)>)> focusedTarget;
  // Delivers a paste to the process (its Paste menu item, else the paste
  // keystroke; the frontmost application when absent); answers whether it
  // went out.
  std::function<void(Pid, std::function<void(bool)>)> sendPaste;
  // Runs a blocking field question on the accessibility queue.
  std::function<void(std::function<std::optional<std::int64_t>()>, std::function<void(std::optional<std::int64_t>)>)>
      ask;
  // The empty paste some applications need before the real one.
  std::function<void(Pid, std::function<void()>)> primePaste;
  // Forgets what was cached for delivering to the process.
  std::function<void(Pid)> pasteUnconfirmed;
  // The application's name for the journal ("?" when unknown).
  std::function<std::string(Pid)> applicationName;
  // One diagnostic journal line; never holds the pasted text.
  std::function<void(const std::string&)> log;
};

}  // namespace zandurex
