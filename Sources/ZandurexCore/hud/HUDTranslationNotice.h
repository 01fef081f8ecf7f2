#pragma once

#include <optional>
#include <string>

#include "settings/values/TranslationTarget.h"

namespace zandurex {

// What the translation failure rules answered for a failed translation,
// as far as the panel shows it.
struct HUDTranslationFailure {
  // What the failure offers the user.
  enum class Action { none, download, retry, add };
  // None: there is nothing to show.
  std::optional<std::string> messageKey;
  Action action = Action::none;
  // Explains the reason further.
  std::optional<std::string> reasonKey;
  friend bool operator==(const HUDTranslationFailure&, const HUDTranslationFailure&) = default;
};

// The notice line: the message with the two languages' names, then the
// reason and the insertion outcome, each after a space. None without a
// message key.
std::optional<std::string> translationNoticeText(const HUDTranslationFailure& failure, TranslationTarget from,
                                                 TranslationTarget to, const std::optional<std::string>& insertionKey);

}  // namespace zandurex
