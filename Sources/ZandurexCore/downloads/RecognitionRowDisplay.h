#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "downloads/DownloadResource.h"
#include "downloads/DownloadState.h"

namespace zandurex {

// Turns a localisation key into the text of the interface language.
using Localize = std::function<std::string(std::string_view key)>;

// What one resource's row of the preparation window shows.
struct RecognitionRowDisplay {
  enum class Tint { secondary, failed, ready };

  std::string title;
  std::string detail;
  std::string status;
  Tint tint = Tint::secondary;
  std::optional<double> fraction;  // a determinate bar at this fraction
  bool indeterminate = false;      // a running bar without a fraction
  std::optional<std::string> failureReason;

  // `openingSeconds`: how long the resource has been opening, when the row's
  // timer runs.
  static RecognitionRowDisplay of(const DownloadResource& resource, const DownloadState& state,
                                  std::optional<double> openingSeconds, const Localize& localize);

  // "m:ss" of whole seconds, never below 0:00.
  static std::string minutesAndSeconds(double seconds);
};

// The row's opening timer: started when its resource enters `opening`,
// stopped by any other state. When the transducer turns ready after opening
// for 20 s or more, that time (at most 3600 s) is worth remembering.
class OpeningTimer {
 public:
  // Answers the whole seconds to remember, if any.
  std::optional<int> observe(const DownloadResource& resource, const DownloadState& state, double now);
  std::optional<double> since() const { return since_; }

 private:
  std::optional<double> since_;
};

}  // namespace zandurex
