#include "onboarding/TryoutStage.h"

#include <array>
#include <string>

#include "json/Fields.h"

namespace kolvi::onboarding::tryout_wait {

namespace {

// Indexed by the enumerator.
constexpr std::array<std::string_view, 4> kNames = {"downloading", "opening", "ready", "unavailable"};

}  // namespace

std::string_view name(TryoutStage stage) { return kNames[static_cast<std::size_t>(stage)]; }

TryoutStage require_stage(const Json& object, std::string_view key) {
  const std::string text = json::require_string(object, key);
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == text) return static_cast<TryoutStage>(i);
  }
  throw RequestRefused{};
}

}  // namespace kolvi::onboarding::tryout_wait
