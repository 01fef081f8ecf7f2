#pragma once

#include <optional>
#include <string>

#include "settings/values/Direction.h"

namespace zandurex {

enum class TranslationFailureReason { noDirectRoute, unsupported, failed, downloadRefused, downloadTimedOut, cancelled };

// What a failed translation tells the user and what it offers.
struct TranslationFailureMessage {
  enum class Action { none, download, retry, add };
  // None: there is nothing to show.
  std::optional<std::string> messageKey;
  bool worthRetrying = false;
  Action action = Action::none;
  std::optional<Direction> direction;
  // Explains the reason further.
  std::optional<std::string> reasonKey;
  friend bool operator==(const TranslationFailureMessage&, const TranslationFailureMessage&) = default;

  // The core library has no translation failure rules yet, so every
  // failure answers "nothing to show" and callers go on without a notice.
  static TranslationFailureMessage lookup(TranslationFailureReason reason, const Direction& direction, bool canDownload,
                                          bool sourceIsSelected, bool originalInserted);
};

}  // namespace zandurex
