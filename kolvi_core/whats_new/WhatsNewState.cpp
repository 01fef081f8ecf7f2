#include "whats_new/WhatsNewState.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "json/Fields.h"
#include "whats_new/BuildNumber.h"

namespace kolvi::whats_new {

namespace {

// A required count: a JSON integer from 0 to 2^64 - 1.
std::uint64_t require_count(const Json& object, std::string_view key) {
  const Json* v = json::member(object, key);
  if (v == nullptr || !v->is_number_unsigned()) throw RequestRefused{};
  return v->get<std::uint64_t>();
}

Launch read_launch(const Json& object) {
  Launch launch;
  launch.currentBuild = json::require_string(object, "currentBuild");
  launch.releaseBuild = json::optional_string(object, "releaseBuild");
  launch.lastSeenBuild = json::optional_string(object, "lastSeenBuild");
  launch.isExistingInstallation = json::require_flag(object, "isExistingInstallation");
  launch.onboardingOpen = json::require_flag(object, "onboardingOpen");
  launch.slideCount = require_count(object, "slideCount");
  return launch;
}

constexpr std::array<std::pair<std::string_view, Action>, 6> kActions = {{
    {"start", Action::Start},
    {"next", Action::Next},
    {"previous", Action::Previous},
    {"skip", Action::Skip},
    {"skipAll", Action::SkipAll},
    {"close", Action::Close},
}};

Page read_page(const Json& object) {
  Page page;
  page.index = require_count(object, "index");
  page.slideCount = require_count(object, "slideCount");
  const std::string action = json::require_string(object, "action");
  const auto found = std::find_if(kActions.begin(), kActions.end(), [&](const auto& a) { return a.first == action; });
  if (found == kActions.end()) throw RequestRefused{};
  page.action = found->second;
  return page;
}

Json optional_text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

}  // namespace

LaunchDecision decide(const Launch& launch) {
  const auto current = read_build(launch.currentBuild);
  if (!current) return {launch.lastSeenBuild, false};

  const auto lastSeen = launch.lastSeenBuild ? read_build(*launch.lastSeenBuild) : std::nullopt;
  const bool isNew = !lastSeen || *current > *lastSeen;
  const auto release = launch.releaseBuild ? read_build(*launch.releaseBuild) : std::nullopt;
  const bool shouldShow = isNew && release == current && launch.isExistingInstallation && !launch.onboardingOpen &&
                          launch.slideCount > 0;
  return {isNew ? std::optional(launch.currentBuild) : launch.lastSeenBuild, shouldShow};
}

PagePosition turn(const Page& page) {
  const bool none = page.slideCount == 0;
  const std::uint64_t last = none ? 0 : page.slideCount - 1;
  const std::uint64_t position = std::min(page.index, last);
  switch (page.action) {
    case Action::Start: return {position, none};
    case Action::Next:
    case Action::Skip: {
      const bool finished = none || position == last;
      return {finished ? position : position + 1, finished};
    }
    case Action::Previous: return {position == 0 ? 0 : position - 1, none};
    case Action::SkipAll:
    case Action::Close: return {position, true};
  }
  throw RequestRefused{};
}

Json state(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string operation = json::require_string(object, "operation");
  if (operation == "launch") {
    const auto decision = decide(read_launch(object));
    return Json{{"lastSeenBuild", optional_text(decision.lastSeenBuild)}, {"shouldShow", decision.shouldShow}};
  }
  if (operation == "page") {
    const auto position = turn(read_page(object));
    return Json{{"index", position.index}, {"isFinished", position.isFinished}};
  }
  throw RequestRefused{};
}

}  // namespace kolvi::whats_new
