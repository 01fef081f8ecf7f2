#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "hud/HUDLanguageButtonLook.h"
#include "hud/HUDTranslationNotice.h"
#include "translation/TranslationTargetText.h"

namespace zandurex {
namespace {

using State = TranslationLanguageReadiness::State;

TranslationLanguageSummary summary(State state, std::optional<double> progress = std::nullopt) {
  TranslationLanguageSummary row;
  row.readiness = {state, progress, state == State::failed ? "translation.languages.brokenFiles" : ""};
  return row;
}

struct LookRow {
  std::string name;
  std::optional<TranslationLanguageSummary> row;  // none: no model bound
  bool preparing;
  bool readyWithoutModel;
  std::string suffix;
  double fontSize;
  double opacity;
  std::optional<std::optional<double>> ring;
  bool tooltip;
  friend void PrintTo(const LookRow& row, std::ostream* out) { *out << row.name; }
};

const LookRow kLookRows[] = {
    {"Ready", summary(State::ready), false, true, "", 11, 1.0, std::nullopt, true},
    {"ReadyWhilePreparedShowsNoRing", summary(State::ready), true, true, "", 11, 1.0, std::nullopt, true},
    {"PreparedWithProgress", summary(State::downloading, 0.5), true, true, "", 11, 1.0, std::optional(0.5), true},
    {"PreparedNeedingFiles", summary(State::needsDownload), true, true, "", 11, 1.0,
     std::optional<std::optional<double>>(std::in_place, std::nullopt), true},
    {"NeedsDownload", summary(State::needsDownload), false, true, "!", 9, 0.6, std::nullopt, true},
    {"Failed", summary(State::failed), false, true, "!", 9, 0.6, std::nullopt, true},
    {"NotChecked", summary(State::notChecked), false, true, "!", 9, 0.6, std::nullopt, true},
    {"DownloadingElsewhere", summary(State::downloading, 0.2), false, true, "", 11, 0.6, std::nullopt, true},
    {"NoModelReady", std::nullopt, false, true, "", 11, 1.0, std::nullopt, false},
    {"NoModelNotReady", std::nullopt, false, false, "", 11, 0.3, std::nullopt, false},
};

class LanguageButtonLook : public testing::TestWithParam<LookRow> {};

TEST_P(LanguageButtonLook, ShowsWhetherTheLanguageCanBeUsed) {
  const LookRow& row = GetParam();
  TranslationLanguagesSnapshot snapshot;
  snapshot.languages = {TranslationTarget::de};
  if (row.row) snapshot.rows[TranslationTarget::de] = *row.row;
  std::set<TranslationTarget> preparing;
  if (row.preparing) preparing.insert(TranslationTarget::de);
  const auto look = HUDLanguageButtonLook::make(TranslationTarget::de, row.row ? &snapshot : nullptr, preparing,
                                                [&](TranslationTarget) { return row.readyWithoutModel; });
  EXPECT_EQ(look.title, shortLabel(TranslationTarget::de) + row.suffix);
  EXPECT_EQ(look.fontSize, row.fontSize);
  EXPECT_DOUBLE_EQ(look.opacity, row.opacity);
  EXPECT_EQ(look.progressRing, row.ring);
  EXPECT_EQ(look.tooltip.has_value(), row.tooltip);
}

INSTANTIATE_TEST_SUITE_P(HUDLanguageButtonLook, LanguageButtonLook, testing::ValuesIn(kLookRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDLanguageButtonLook, TooltipJoinsNameAndStatusWithAMiddleDot) {
  TranslationLanguagesSnapshot snapshot;
  snapshot.rows[TranslationTarget::de] = summary(State::failed);
  const auto look = HUDLanguageButtonLook::make(TranslationTarget::de, &snapshot, {}, {});
  EXPECT_EQ(look.tooltip, languageName(TranslationTarget::de) + " · translation.languages.brokenFiles");
}

struct SweepRow {
  std::string name;
  std::optional<double> progress;
  double degrees;
};

const SweepRow kSweepRows[] = {
    {"UnknownIsAQuarter", std::nullopt, 90},
    {"NaNIsUnknown", std::numeric_limits<double>::quiet_NaN(), 90},
    {"HalfIsAHalfCircle", 0.5, 180},
    {"BeyondOneIsFull", 1.5, 360},
    {"ZeroIsNothing", 0, 0},
    {"NegativeIsOnlyTheTrack", -0.2, 0},
};

class ProgressSweep : public testing::TestWithParam<SweepRow> {};

TEST_P(ProgressSweep, FollowsTheProgress) {
  EXPECT_DOUBLE_EQ(languageProgressSweep(GetParam().progress), GetParam().degrees);
}

INSTANTIATE_TEST_SUITE_P(HUDLanguageButtonLook, ProgressSweep, testing::ValuesIn(kSweepRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDTranslationNotice, CanDownloadWhatTheDirectionNeedsOrTheSystemServes) {
  const Direction pair{TranslationTarget::de, TranslationTarget::uk};
  EXPECT_FALSE(canDownload(nullptr, pair)) << "without a snapshot";
  TranslationLanguagesSnapshot snapshot;
  EXPECT_FALSE(canDownload(&snapshot, pair));
  snapshot.directions.push_back({pair, {}});
  EXPECT_FALSE(canDownload(&snapshot, pair)) << "a direction that needs nothing";
  snapshot.summary.systemDirections.push_back(pair);
  EXPECT_TRUE(canDownload(&snapshot, pair));
  snapshot.summary.systemDirections.clear();
  snapshot.directions.push_back({{TranslationTarget::uk, TranslationTarget::de}, {"opus-uk-de"}});
  EXPECT_FALSE(canDownload(&snapshot, pair)) << "the other way round is another direction";
  snapshot.directions.front().requiredModels = {"opus-de-uk"};
  EXPECT_TRUE(canDownload(&snapshot, pair));
}

}  // namespace
}  // namespace zandurex
