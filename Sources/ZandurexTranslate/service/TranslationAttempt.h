#pragma once

#include <optional>
#include <string>

#include "translation/TranslationFailureMessage.h"

namespace zandurex {

enum class TranslationQuality { draft, final };

// A translation's answer: the text, or why there is none.
struct TranslationAttempt {
  std::optional<std::string> translated;
  TranslationFailureReason failure = TranslationFailureReason::failed;

  static TranslationAttempt text(std::string value) { return {std::move(value), TranslationFailureReason::failed}; }
  static TranslationAttempt failed(TranslationFailureReason reason) { return {std::nullopt, reason}; }
  friend bool operator==(const TranslationAttempt&, const TranslationAttempt&) = default;
};

}  // namespace zandurex
