#pragma once

#include "service/ServiceHealth.h"
#include "shared/ServiceCallGuard.h"

namespace zandurex {

// The recogniser's installation checks as guarded calls of the speech
// service, recorded in the shared service health.
class SpeechServiceGuard final : public ServiceCallGuard {
 public:
  explicit SpeechServiceGuard(ServiceHealth& health) : health_(health) {}

  std::optional<bool> speechCheck(std::string_view subject, std::chrono::milliseconds limit,
                                  const std::function<bool()>& operation) override;

 private:
  ServiceHealth& health_;
};

}  // namespace zandurex
