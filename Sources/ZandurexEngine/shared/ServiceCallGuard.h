#pragma once
// What the recogniser uses of the service guard: one operating-system check
// run as a guarded call of the speech service, with a subject and a time
// limit, its outcome recorded in the shared service health.
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace zandurex {

class ServiceCallGuard {
 public:
  virtual ~ServiceCallGuard() = default;

  // The operation's answer; none when the service is paused, the operation
  // failed (every error counts as a refusal), ran past the limit, or was
  // cancelled. Blocks for at most about the limit.
  virtual std::optional<bool> speechCheck(std::string_view subject, std::chrono::milliseconds limit,
                                          const std::function<bool()>& operation) = 0;
};

}  // namespace zandurex
