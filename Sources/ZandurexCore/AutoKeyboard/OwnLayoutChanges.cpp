#include "AutoKeyboard/OwnLayoutChanges.h"

#include <algorithm>

namespace zandurex {

constexpr double kExpectedSeconds = 1.0;

void OwnLayoutChanges::forgetExpired(double now) {
  std::erase_if(expected_, [now](const Expected& entry) { return entry.until < now; });
}

void OwnLayoutChanges::expect(const std::string& id, double now) {
  forgetExpired(now);
  expected_.push_back({id, now + kExpectedSeconds});
}

bool OwnLayoutChanges::isOwn(const std::string& id, double now) {
  forgetExpired(now);
  return std::any_of(expected_.begin(), expected_.end(), [&](const Expected& entry) { return entry.id == id; });
}

}  // namespace zandurex
