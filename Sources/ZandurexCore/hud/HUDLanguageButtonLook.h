#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "translation/TranslationLanguagesSnapshot.h"

namespace zandurex {

// How one language button shows whether its language can be used now.
struct HUDLanguageButtonLook {
  std::string title;
  double fontSize = 11;
  double opacity = 1.0;
  // Set while the language is being prepared: the ring replaces the title;
  // its progress (0…1) when known.
  std::optional<std::optional<double>> progressRing;
  // None: the tooltip stays as it is.
  std::optional<std::string> tooltip;
  friend bool operator==(const HUDLanguageButtonLook&, const HUDLanguageButtonLook&) = default;

  // With a model's snapshot and the languages being prepared; without one
  // (snapshot null) or without a row, isTargetReady decides the opacity.
  static HUDLanguageButtonLook make(TranslationTarget target, const TranslationLanguagesSnapshot* snapshot,
                                    const std::set<TranslationTarget>& preparing,
                                    const std::function<bool(TranslationTarget)>& isTargetReady);
};

// The ring's sweep in degrees: a quarter without a known progress, the
// share of a full turn otherwise, nothing for a negative progress.
double languageProgressSweep(std::optional<double> progress);

}  // namespace zandurex
