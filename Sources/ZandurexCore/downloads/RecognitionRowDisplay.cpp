#include "downloads/RecognitionRowDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zandurex {

namespace {

using Kind = DownloadState::Kind;

std::string_view statusKey(Kind kind) {
  switch (kind) {
    case Kind::downloading:
      return "downloads.status.downloading";
    case Kind::failed:
      return "downloads.status.failed";
    case Kind::checking:
      return "downloads.status.checking";
    case Kind::notDownloaded:
      return "downloads.status.notStarted";
    case Kind::queued:
      return "downloads.status.queued";
    case Kind::opening:
      return "downloads.status.opening";
    case Kind::cancelling:
      return "downloads.status.cancelling";
    case Kind::ready:
      return "downloads.status.ready";
    case Kind::cancelled:
      break;
  }
  return "downloads.status.cancelled";
}

}  // namespace

std::string RecognitionRowDisplay::minutesAndSeconds(double seconds) {
  const auto whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

RecognitionRowDisplay RecognitionRowDisplay::of(const DownloadResource& resource, const DownloadState& state,
                                                std::optional<double> openingSeconds, const Localize& localize) {
  RecognitionRowDisplay display;
  const auto label = resource.labelKey();
  display.title = label ? localize(*label + ".title") : resource.id;
  display.detail = label ? localize(*label + ".detail") : resource.id;
  if (openingSeconds) {
    display.status = localize("downloads.status.opening") + " " + minutesAndSeconds(*openingSeconds);
  } else {
    display.status = localize(statusKey(state.kind()));
    if (state.kind() == Kind::downloading && state.progress()) {
      display.status += " " + std::to_string(static_cast<long long>(std::round(*state.progress() * 100))) + "%";
    }
  }
  if (state.kind() == Kind::failed) {
    display.tint = Tint::failed;
    display.failureReason = localize(state.reason());
  } else if (state.kind() == Kind::ready) {
    display.tint = Tint::ready;
  }
  if (state.kind() == Kind::ready) {
    display.fraction = 1.0;
  } else if (state.kind() == Kind::downloading && state.progress()) {
    display.fraction = state.progress();
  } else if (state.kind() == Kind::checking || state.isActive()) {
    display.indeterminate = true;
  } else {
    display.fraction = 0.0;
  }
  return display;
}

std::optional<int> OpeningTimer::observe(const DownloadResource& resource, const DownloadState& state, double now) {
  if (state.kind() == Kind::opening) {
    if (!since_) since_ = now;
    return std::nullopt;
  }
  std::optional<int> remembered;
  if (state.kind() == Kind::ready && resource == DownloadResource::parakeet && since_) {
    const auto seconds = static_cast<long long>(now - *since_);
    if (seconds >= 20) remembered = static_cast<int>(std::min<long long>(seconds, 3600));
  }
  since_.reset();
  return remembered;
}

}  // namespace zandurex
