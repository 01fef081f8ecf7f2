#include "App/SpeechServiceGuard.h"

#include <string>

#include "service/ServiceCall.h"

namespace zandurex {

std::optional<bool> SpeechServiceGuard::speechCheck(std::string_view subject, std::chrono::milliseconds limit,
                                                    const std::function<bool()>& operation) {
  // The operation may outlive this call after a time-out, so it runs on a copy.
  const auto result = callService<bool>(ServiceCallSetup{SystemService::speech, std::string(subject), limit, health_},
                                        [operation](std::stop_token) { return operation(); });
  if (result.kind() != ServiceCallResult<bool>::Kind::ok) return std::nullopt;
  return result.value();
}

}  // namespace zandurex
