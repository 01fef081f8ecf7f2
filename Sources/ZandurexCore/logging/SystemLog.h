#pragma once

#include <functional>
#include <string_view>

namespace zandurex {

enum class LogLevel { debug, info, notice, warning, error };

// The process-wide seam to the system log. The application installs a sink
// (the platform layer's writes to syslog, tagged with the bundle identifier
// and the category); until then, and after install(nullptr), lines are dropped.
class SystemLog {
 public:
  using Sink =
      std::function<void(std::string_view category, LogLevel level, std::string_view message)>;

  // Replaces the sink; safe to call while other threads write.
  static void install(Sink sink);

  static void write(std::string_view category, LogLevel level, std::string_view message);
};

}  // namespace zandurex
