#include "settings/values/LocalModelKeepTime.h"

#include <algorithm>

namespace zandurex {

namespace {

constexpr std::int64_t kMinimumMinutes = 2;
constexpr std::int64_t kMaximumMinutes = 30;

}  // namespace

std::int64_t LocalModelKeepTime::clamped(std::int64_t minutes) {
  return std::clamp(minutes, kMinimumMinutes, kMaximumMinutes);
}

}  // namespace zandurex
