#include "audio/AudioServerError.h"

#include <utility>

namespace zandurex {

AudioServerError::AudioServerError(std::int32_t status, std::string context)
    : status_(status),
      context_(std::move(context)),
      text_("PulseAudio: " + context_ + " вернул " + std::to_string(status_)) {}

}  // namespace zandurex
