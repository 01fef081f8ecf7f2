#pragma once

#include <optional>
#include <string>

#include "settings/values/Direction.h"
#include "translation/TranslationFailureMessage.h"
#include "translation/TranslationLanguagesSnapshot.h"

namespace zandurex {

// A failed translation as the pipeline reports it to the panel.
struct TranslationLanguageNotice {
  TranslationFailureReason reason = TranslationFailureReason::failed;
  Direction direction;
  // The source language is one of the user's languages.
  bool sourceIsSelected = false;
  friend bool operator==(const TranslationLanguageNotice&, const TranslationLanguageNotice&) = default;
};

// Whether the pair's files could be fetched: without a snapshot never;
// a direction that still needs models can; else one the system serves.
bool canDownload(const TranslationLanguagesSnapshot* snapshot, const Direction& direction);

// The notice line: the message with the two languages' names, then the
// reason and the insertion outcome, each after a space. None without a
// message key.
std::optional<std::string> translationNoticeText(const TranslationFailureMessage& failure, const Direction& direction,
                                                 const std::optional<std::string>& insertionKey);

}  // namespace zandurex
