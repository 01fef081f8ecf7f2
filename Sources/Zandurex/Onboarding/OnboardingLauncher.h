#pragma once

namespace zandurex {

// Shows onboarding while it is unfinished, then What's New when it is due.
// This build has neither: nothing opens, and the launch goes on at once as it
// always does; the onboarding screens join the launcher behind the same call.
// Main thread.
class OnboardingLauncher {
 public:
  // `isExistingInstallation`: an earlier installation left data.
  void showIfNeeded(bool) {}
};

}  // namespace zandurex
