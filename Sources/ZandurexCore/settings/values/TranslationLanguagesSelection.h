#pragma once

#include "settings/values/Direction.h"
#include "settings/values/TranslationStyleSettings.h"

namespace zandurex {

// The user's translation languages as three consumers hold them: translated
// dictation (the style), live subtitles and hover translation.
struct TranslationLanguagesSelection {
  TranslationStyleSettings style;
  TranslationTarget subtitleTarget = TranslationTarget::ru;
  Direction hoverDirection;

  friend bool operator==(const TranslationLanguagesSelection&, const TranslationLanguagesSelection&) = default;
};

}  // namespace zandurex
