#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// The system's keyboard layouts as the layout corrector needs them. Main
// thread.
class InputSourceProviding {
 public:
  virtual ~InputSourceProviding() = default;
  virtual std::vector<LayoutFixLayout> installedLayouts() const = 0;
  virtual std::optional<std::string> currentLayoutID() const = 0;
  virtual std::optional<std::string> currentASCIICapableLayoutID() const = 0;
  // True only when the layout with that identifier is current afterwards.
  virtual bool select(const std::string& id) = 0;
};

}  // namespace zandurex
