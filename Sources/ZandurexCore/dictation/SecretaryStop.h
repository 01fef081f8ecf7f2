#pragma once

#include <cstdint>
#include <optional>

#include "dictation/DictationOutcome.h"

namespace zandurex {

// Why a hands-free dictation that inserts each piece as it goes was stopped.
enum class SecretaryStop { secondPress, cross, targetGone };

// The history outcome of such a dictation, by the core's rule; a refused
// request records none.
std::optional<DictationOutcome> historyOutcome(SecretaryStop stop, std::int64_t recognizedCount,
                                               std::int64_t insertedCount);

}  // namespace zandurex
