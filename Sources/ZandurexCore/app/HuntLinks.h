#pragma once

#include <string>
#include <vector>

namespace zandurex {

// Report links ("zandurex://reports/…"). A link that arrives before any
// report window can show it waits here. Main thread.
class HuntLinks {
 public:
  static constexpr const char* reportPrefix = "zandurex://reports/";

  // True when the list held a report link; every report link is kept.
  bool handle(const std::vector<std::string>& urls);
  bool hasPending() const { return !pending_.empty(); }
  const std::vector<std::string>& pending() const { return pending_; }

 private:
  std::vector<std::string> pending_;
};

}  // namespace zandurex
