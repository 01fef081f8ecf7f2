#include "service/ServiceOutcome.h"

namespace zandurex {

std::string_view rawValue(ServiceOutcome outcome) {
  switch (outcome) {
    case ServiceOutcome::ok:
      return "ok";
    case ServiceOutcome::missing:
      return "missing";
    case ServiceOutcome::notForThisMac:
      return "notForThisMac";
    case ServiceOutcome::permanentlyRefused:
      return "permanentlyRefused";
    case ServiceOutcome::crashed:
      return "crashed";
    case ServiceOutcome::timedOut:
      return "timedOut";
    case ServiceOutcome::refused:
      return "refused";
  }
  return "ok";
}

bool isFailure(ServiceOutcome outcome) {
  return outcome == ServiceOutcome::crashed || outcome == ServiceOutcome::timedOut ||
         outcome == ServiceOutcome::refused;
}

}  // namespace zandurex
