#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/values/Direction.h"
#include "settings/values/TranslationTarget.h"
#include "settings/values/TranslatorMode.h"

namespace zandurex {

// How far a language is from being usable for translation.
struct TranslationLanguageReadiness {
  enum class State { needsDownload, downloading, failed, ready, notChecked };
  State state = State::notChecked;
  // downloading: 0…1 when known.
  std::optional<double> progress;
  // failed: the key of what went wrong.
  std::string failureKey;
  friend bool operator==(const TranslationLanguageReadiness&, const TranslationLanguageReadiness&) = default;
};

struct TranslationLanguageSummary {
  TranslationLanguageReadiness readiness;
  std::vector<Direction> systemDirections;
  std::vector<Direction> unsupportedDirections;
  // What a download would fetch, as the offer names it ("120 MB").
  std::string downloadOffer;
  friend bool operator==(const TranslationLanguageSummary&, const TranslationLanguageSummary&) = default;
};

// The models one direction still needs before it can translate.
struct TranslationDirectionReadiness {
  Direction direction;
  std::vector<std::string> requiredModels;
  friend bool operator==(const TranslationDirectionReadiness&, const TranslationDirectionReadiness&) = default;
};

// The readiness of the user's languages and of those that could be added,
// for one translator mode.
struct TranslationLanguagesSnapshot {
  TranslatorMode mode = TranslatorMode::automatic;
  TranslationLanguageSummary summary;
  std::vector<TranslationTarget> languages;
  std::map<TranslationTarget, TranslationLanguageSummary> rows;
  std::map<TranslationTarget, TranslationLanguageSummary> candidates;
  std::vector<TranslationDirectionReadiness> directions;

  const TranslationLanguageSummary* row(TranslationTarget language) const;
  // Empty when the direction is not listed.
  std::vector<std::string> requiredModels(const Direction& direction) const;
  friend bool operator==(const TranslationLanguagesSnapshot&, const TranslationLanguagesSnapshot&) = default;
};

}  // namespace zandurex
