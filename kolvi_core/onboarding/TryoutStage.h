#pragma once
#include <string_view>

#include "json/Json.h"

namespace kolvi::onboarding::tryout_wait {

// How far the dictation tryout's resources have got.
enum class TryoutStage { Downloading, Opening, Ready, Unavailable };

std::string_view name(TryoutStage stage);

// The stage named exactly by the string under `key`; anything else refuses the request.
TryoutStage require_stage(const Json& object, std::string_view key);

}  // namespace kolvi::onboarding::tryout_wait
