#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "json/Json.h"

namespace kolvi::whats_new {

// The facts of one launch; builds are texts, compared as numbers.
struct Launch {
  std::string currentBuild;
  std::optional<std::string> releaseBuild;
  std::optional<std::string> lastSeenBuild;
  bool isExistingInstallation = false;
  bool onboardingOpen = false;
  std::uint64_t slideCount = 0;
};

struct LaunchDecision {
  std::optional<std::string> lastSeenBuild;  // to store from now on; nothing removes it
  bool shouldShow = false;
};

enum class Action { Start, Next, Previous, Skip, SkipAll, Close };

struct Page {
  std::uint64_t index = 0;
  std::uint64_t slideCount = 0;
  Action action = Action::Start;
};

struct PagePosition {
  std::uint64_t index = 0;
  bool isFinished = false;
};

// Shows the slides once, on an update to the very build they describe; the
// seen build never moves backwards and is marked even when nothing is shown.
LaunchDecision decide(const Launch& launch);
PagePosition turn(const Page& page);

// {"operation": "launch"|"page", …} → the launch or page answer.
Json state(const Json& request);

}  // namespace kolvi::whats_new
