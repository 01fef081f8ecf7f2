#pragma once

#include <optional>

namespace zandurex {

// The keyboard accessibility settings a modifier binding must respect.
struct KeyboardAccessibilityState {
  bool stickyKeys = false;
  bool slowKeys = false;
  // Pressing Shift five times switches sticky keys.
  bool stickyKeysShortcut = false;
};

// Reads them anew on every call, so a change in the system settings counts at
// the next check without an observer. Nothing when they cannot be read.
class KeyboardAccessibility {
 public:
  virtual ~KeyboardAccessibility() = default;
  virtual std::optional<KeyboardAccessibilityState> read() const = 0;
};

}  // namespace zandurex
