// The score thresholds of the word decision, on readings built for the edge:
// each pair of rows sits just on and just off one threshold.
#include <gtest/gtest.h>

#include "layout_fix/word/Decide.h"

namespace kolvi::layout_fix::word {
namespace {

struct Reading {
  Language typedIn, readIn;
  std::size_t length;  // letters of the word; five and more skip the short-word rules
  float advantage;     // how much better the reading scores than the typed word
  bool implausible = false;
  bool ownLetters = false;
  bool term = false;
  bool english = false;  // an English reading that scores no worse than this one
};

struct Row {
  std::string name;
  Reading reading;
  Answer answer;  // the spell checker on the reading
  Verdict verdict;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class Thresholds : public testing::TestWithParam<Row> {};

TEST_P(Thresholds, Decide) {
  const Reading& r = GetParam().reading;
  Analysis a;
  a.language = r.typedIn;
  WordOption o;
  // Letters that no short-word list holds, so the score thresholds decide.
  o.typed = std::u32string(r.length, U'q');
  o.reading = o.check = std::u32string(r.length, U'ж');
  o.language = r.readIn;
  o.length = r.length;
  o.advantage = r.advantage;
  o.typed_implausible = r.implausible;
  o.own_letters = r.ownLetters;
  o.term = r.term;
  o.has_english = r.english;
  o.english_cost = 40;
  o.reading_cost = r.english ? 40 : 30;
  EXPECT_EQ(verdict_of(a, o, GetParam().answer), GetParam().verdict);
}

constexpr auto En = Language::En, Ru = Language::Ru, Uk = Language::Uk;

const Row kRows[] = {
    // Up to six letters, a known reading needs an advantage of 10 to replace
    // and is asked about down to -5.
    {"SixKnownAtTen", {En, Ru, 6, 10}, Answer::Yes, Verdict::Replace},
    {"SixKnownBelowTen", {En, Ru, 6, 9.9F}, Answer::Yes, Verdict::Ask},
    {"SixKnownAtMinusFive", {En, Ru, 6, -5}, Answer::Yes, Verdict::Ask},
    {"SixKnownBelowMinusFive", {En, Ru, 6, -5.1F}, Answer::Yes, Verdict::None},
    {"SixKnownImplausibleTyped", {En, Ru, 6, -20, true}, Answer::Yes, Verdict::Replace},
    // Longer words: any advantage replaces, asked down to -15.
    {"SevenKnownAtZero", {En, Ru, 7, 0}, Answer::Yes, Verdict::Replace},
    {"SevenKnownBelowZero", {En, Ru, 7, -0.1F}, Answer::Yes, Verdict::Ask},
    {"SevenKnownAtMinusFifteen", {En, Ru, 7, -15}, Answer::Yes, Verdict::Ask},
    {"SevenKnownBelowMinusFifteen", {En, Ru, 7, -15.1F}, Answer::Yes, Verdict::None},
    // An unconfirmed reading: only against an implausible typed word; 90 replaces
    // outright, from 25 (six letters) or 15 (longer) the judge is asked.
    {"UnknownPlausibleTypedKept", {En, Ru, 7, 95}, Answer::No, Verdict::None},
    {"UnknownAtNinety", {En, Ru, 7, 90, true}, Answer::No, Verdict::Replace},
    {"UnknownBelowNinetyAsked", {En, Ru, 7, 89.9F, true}, Answer::No, Verdict::Ask},
    {"UnknownTermBelowNinetyReplaced", {En, Ru, 7, 20, true, false, true}, Answer::No, Verdict::Replace},
    {"SevenUnknownBelowFifteen", {En, Ru, 7, 14.9F, true}, Answer::No, Verdict::None},
    {"SixUnknownAtTwentyFive", {En, Ru, 6, 25, true}, Answer::No, Verdict::Ask},
    {"SixUnknownBelowTwentyFive", {En, Ru, 6, 24.9F, true}, Answer::No, Verdict::None},
    {"UnaskedReadingLikeUnknown", {En, Ru, 7, 90, true}, Answer::Unasked, Verdict::Replace},
    // Four letters: 10 and a known reading in its own letters.
    {"FourKnownOwnLettersAtTen", {En, Ru, 4, 10, false, true}, Answer::Yes, Verdict::Replace},
    {"FourKnownOwnLettersBelowTen", {En, Ru, 4, 9.9F, false, true}, Answer::Yes, Verdict::None},
    {"FourKnownForeignLetters", {En, Ru, 4, 50}, Answer::Yes, Verdict::None},
    {"FourImplausibleKnownAtTen", {En, Ru, 4, 10, true}, Answer::Yes, Verdict::Replace},
    {"FourImplausibleUnknown", {En, Ru, 4, 50, true}, Answer::No, Verdict::None},
    // Between two Cyrillic layouts only a known reading counts; 5 replaces.
    {"PairUnknownKept", {Ru, Uk, 6, 50, true}, Answer::No, Verdict::None},
    {"PairAtFive", {Ru, Uk, 6, 5}, Answer::Yes, Verdict::Replace},
    {"PairBelowFiveAsked", {Ru, Uk, 6, 4.9F}, Answer::Yes, Verdict::Ask},
    {"PairBelowZeroKept", {Ru, Uk, 6, -0.1F}, Answer::Yes, Verdict::None},
    {"PairEnglishReadingAsGoodKept", {Ru, Uk, 6, 4.9F, false, false, false, true}, Answer::Yes, Verdict::None},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, Thresholds, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi::layout_fix::word
