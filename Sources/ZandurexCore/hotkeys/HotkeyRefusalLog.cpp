#include "hotkeys/HotkeyRefusalLog.h"

#include <algorithm>

namespace zandurex {

HotkeyRefusalLog& HotkeyRefusalLog::shared() {
  static HotkeyRefusalLog log;
  return log;
}

void HotkeyRefusalLog::record(HotkeyRefusal refusal) {
  const auto same = std::find_if(refusals_.begin(), refusals_.end(),
                                 [&](const HotkeyRefusal& listed) { return listed.actionKey == refusal.actionKey; });
  if (same != refusals_.end())
    *same = std::move(refusal);
  else
    refusals_.push_back(std::move(refusal));
}

void HotkeyRefusalLog::clear(const std::string& actionKey) {
  std::erase_if(refusals_, [&](const HotkeyRefusal& listed) { return listed.actionKey == actionKey; });
}

}  // namespace zandurex
