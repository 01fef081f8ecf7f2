#include "service/TranslationService.h"

namespace zandurex {

TranslationService::Attempt TranslationService::unavailable() {
  return [](const std::string&, const std::string&, const std::string&, TranslationQuality, PreparationChange,
            std::stop_token, Done done) { done(TranslationAttempt::failed(TranslationFailureReason::unsupported)); };
}

}  // namespace zandurex
