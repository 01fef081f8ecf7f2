#include "Dictation/DictationTailOutcome.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

using Outcome = DictationTailOutcome;

// The user translates into Russian and also speaks English and German.
TranslationStyleSettings russianTarget() {
  TranslationStyleSettings settings;
  settings.targets = {TranslationTarget::en, TranslationTarget::ru, TranslationTarget::de};
  settings.target = TranslationTarget::ru;
  return settings;
}

Outcome spoken(std::optional<std::string> source) {
  Outcome outcome = Outcome::initial("text", source, std::nullopt);
  return outcome;
}

struct RefusalRow {
  std::string name;
  Outcome tail;
  HotkeyCombo combo = HotkeyCombo::optionCtrlSpace;
  std::optional<std::string> expected;
};

void PrintTo(const RefusalRow& row, std::ostream* out) { *out << row.name; }

std::vector<RefusalRow> refusalRows() {
  Outcome timedOut = Outcome::fallback("text", "en", false);
  Outcome promptRefused = spoken("en");
  promptRefused.promptModeRefusal = "hud.promptGenerationUnavailable";
  Outcome translated = spoken("fr");
  translated.translatedResult = Outcome::Translation{"текст", "ru"};
  Outcome failedTranslation = spoken("en");
  failedTranslation.translationFailureReason = TranslationFailureReason::noDirectRoute;
  return {
      {"TimedOutWinsOverEverything", timedOut, HotkeyCombo::optionSpace, "hud.tailTimedOut"},
      {"PlainDictationIgnoresTheLanguage", spoken(std::nullopt), HotkeyCombo::optionSpace, std::nullopt},
      {"PromptRefusalIsShown", promptRefused, HotkeyCombo::promptDictation, "hud.promptGenerationUnavailable"},
      {"TranslatedTextNeedsNoMessage", translated, HotkeyCombo::optionCtrlSpace, std::nullopt},
      {"NoSourceLanguageCannotTranslate", spoken(std::nullopt), HotkeyCombo::optionCtrlSpace,
       "hud.translationUnavailable"},
      {"SourceOutsideTheUsersLanguages", spoken("fr"), HotkeyCombo::optionCtrlSpace, "hud.sourceLanguageNotChosen"},
      {"SourceIsTheTargetItself", spoken("ru-RU"), HotkeyCombo::optionCtrlSpace, std::nullopt},
      {"SourceAmongTheUsersLanguages", spoken("de"), HotkeyCombo::optionCtrlSpace, std::nullopt},
      // The failure texts come from the translation failure rules, which
      // have nothing to say yet.
      {"FailedTranslationTakesTheFailureMessage", failedTranslation, HotkeyCombo::optionCtrlSpace, std::nullopt},
  };
}

class TailRefusal : public testing::TestWithParam<RefusalRow> {};

TEST_P(TailRefusal, ExplainsTheOutcome) {
  const RefusalRow& row = GetParam();
  EXPECT_EQ(Outcome::tailRefusal(row.tail, row.combo, russianTarget()), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationTailOutcome, TailRefusal, testing::ValuesIn(refusalRows()),
                         [](const auto& info) { return info.param.name; });

struct NoticeRow {
  std::string name;
  Outcome tail;
  std::optional<TranslationLanguageNotice> expected;
};

void PrintTo(const NoticeRow& row, std::ostream* out) { *out << row.name; }

std::vector<NoticeRow> noticeRows() {
  const Direction enToRu{TranslationTarget::en, TranslationTarget::ru};
  auto with = [&](auto change) {
    Outcome outcome = spoken("en");
    outcome.translationDirection = enToRu;
    change(outcome);
    return outcome;
  };
  return {
      {"TranslatedGetsNone", with([](Outcome& o) {
         o.translatedResult = Outcome::Translation{"t", "ru"};
         o.translationFailureReason = TranslationFailureReason::failed;
       }),
       std::nullopt},
      {"NoDirectionGetsNone", spoken("en"), std::nullopt},
      {"SameLanguageGetsNone", with([](Outcome& o) {
         o.translationDirection = Direction{TranslationTarget::ru, TranslationTarget::ru};
         o.translationFailureReason = TranslationFailureReason::failed;
       }),
       std::nullopt},
      {"FailureReasonIsPassedOn", with([](Outcome& o) {
         o.translationFailureReason = TranslationFailureReason::downloadRefused;
         o.translationSourceIsSelected = false;
       }),
       TranslationLanguageNotice{TranslationFailureReason::downloadRefused, enToRu, false}},
      {"NoReasonWithAChosenSourceGetsNone", with([](Outcome&) {}), std::nullopt},
      {"NoReasonWithAForeignSourceFails", with([](Outcome& o) { o.translationSourceIsSelected = false; }),
       TranslationLanguageNotice{TranslationFailureReason::failed, enToRu, false}},
  };
}

class TranslationNotice : public testing::TestWithParam<NoticeRow> {};

TEST_P(TranslationNotice, TellsOnlyWhenTheTextWentInUntranslated) {
  EXPECT_EQ(Outcome::translationNotice(GetParam().tail), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DictationTailOutcome, TranslationNotice, testing::ValuesIn(noticeRows()),
                         [](const auto& info) { return info.param.name; });

TEST(DictationTailOutcome, SourceFallsBackToTheRememberedLanguage) {
  const Outcome outcome = Outcome::initial("text", std::nullopt, "uk");
  EXPECT_EQ(outcome.sourceLanguage, "uk");
  EXPECT_EQ(outcome.detectedLanguage, std::nullopt);
  EXPECT_TRUE(outcome.translationSourceIsSelected);

  const Outcome cancelled = Outcome::fallback("prepared", "uk", true);
  EXPECT_EQ(cancelled.textToPaste, "prepared");
  EXPECT_FALSE(cancelled.timedOut);
}

}  // namespace
}  // namespace zandurex
