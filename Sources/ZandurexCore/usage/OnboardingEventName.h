#pragma once

#include <string_view>

namespace zandurex {

// The onboarding's usage events.
enum class OnboardingEventName { screen, permission, download, tryout, consent };

constexpr std::string_view rawValue(OnboardingEventName name) {
  switch (name) {
    case OnboardingEventName::screen:
      return "onboarding.screen";
    case OnboardingEventName::permission:
      return "onboarding.permission";
    case OnboardingEventName::download:
      return "onboarding.download";
    case OnboardingEventName::tryout:
      return "onboarding.tryout";
    case OnboardingEventName::consent:
      return "onboarding.consent";
  }
  return "onboarding.screen";
}

}  // namespace zandurex
