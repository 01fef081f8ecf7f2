#pragma once

#include <string>
#include <vector>

#include "system/SystemFailure.h"

namespace zandurex {

// One hotkey registration the system refused.
struct HotkeyRefusal {
  std::string actionKey;
  std::string combo;  // the refused shortcut in its dense form
  SystemFailure reason;

  bool operator==(const HotkeyRefusal&) const = default;
};

// The refused registrations, for the settings to show. Main thread only.
class HotkeyRefusalLog {
 public:
  static HotkeyRefusalLog& shared();

  const std::vector<HotkeyRefusal>& refusals() const { return refusals_; }
  bool isEmpty() const { return refusals_.empty(); }

  // Replaces an entry of the same action in its place, else appends.
  void record(HotkeyRefusal refusal);
  void clear(const std::string& actionKey);
  void clearAll() { refusals_.clear(); }

 private:
  std::vector<HotkeyRefusal> refusals_;
};

}  // namespace zandurex
