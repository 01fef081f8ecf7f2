#pragma once

#include <string_view>

namespace zandurex {

// How one call of a service went; the raw value is what the core's back-off
// rule receives. crashed, timedOut and refused are failures.
enum class ServiceOutcome { ok, missing, notForThisMac, permanentlyRefused, crashed, timedOut, refused };

std::string_view rawValue(ServiceOutcome outcome);
bool isFailure(ServiceOutcome outcome);

}  // namespace zandurex
