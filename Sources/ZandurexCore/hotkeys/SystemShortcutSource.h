#pragma once

#include <cstdint>
#include <vector>

#include "hotkeys/SystemShortcut.h"

namespace zandurex {

// Access to the desktop's own shortcuts, listed with their enabled state and
// switched one at a time.
class SystemShortcutSource {
 public:
  virtual ~SystemShortcutSource() = default;
  virtual std::vector<SystemShortcut> shortcuts() const = 0;
  virtual void setEnabled(std::int64_t id, bool enabled) = 0;
};

// The source where the system offers no switchable shortcuts: nothing is
// listed, so nothing collides and nothing is ever switched. The recorder
// grabs the keyboard for its own window instead.
class UnavailableSystemShortcutSource final : public SystemShortcutSource {
 public:
  std::vector<SystemShortcut> shortcuts() const override { return {}; }
  void setEnabled(std::int64_t, bool) override {}
};

}  // namespace zandurex
