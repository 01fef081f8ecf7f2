#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "layout_fix/abbreviation/Abbreviation.h"
#include "layout_fix/data/EmbeddedData.h"
#include "layout_fix/freq/Frequency.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/score/Table.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix {
namespace {

// A table over the letters "ab" built from a mini corpus by the published
// rule: each word padded with one boundary on each side, cost of a trigram
// round(-8 log2 share), 0xFF where it never occurred.
std::string mini_table(const std::vector<std::string>& corpus) {
  const std::string letters = "ab";
  const std::size_t n = letters.size(), side = n + 2;
  std::vector<double> counts(side * side * side, 0);
  double total = 0;
  for (const auto& word : corpus) {
    std::vector<std::size_t> seq{n};
    for (const char c : word) seq.push_back(c == '\'' ? n + 1 : letters.find(c));
    seq.push_back(n);
    for (std::size_t k = 0; k + 2 < seq.size(); ++k) {
      counts[(seq[k] * side + seq[k + 1]) * side + seq[k + 2]] += 1;
      total += 1;
    }
  }
  std::string blob = "KTRI1";
  blob += static_cast<char>(n);
  for (const char c : letters) blob += std::string(1, c) + '\0';
  for (const double count : counts) {
    blob += static_cast<char>(count == 0 ? 0xFF : static_cast<int>(std::lround(-8 * std::log2(count / total))));
  }
  return blob;
}

TEST(TrigramTable, CostsFromMiniCorpus) {
  const auto blob = mini_table({"ab", "ab", "ba", "a'b"});
  const auto table = score::Table::parse(blob);
  ASSERT_TRUE(table.has_value());
  // Nine trigrams in all; (boundary, a, b) and (a, b, boundary) occur twice.
  const auto costs = table->costs(U"ab", false);
  ASSERT_TRUE(costs.has_value());
  ASSERT_EQ(costs->size(), 2u);
  EXPECT_EQ((*costs)[0], std::lround(-8 * std::log2(2.0 / 9)));  // (B, a, b): ab twice
  EXPECT_EQ((*costs)[1], std::lround(-8 * std::log2(2.0 / 9)));  // (a, b, B)
  EXPECT_EQ(table->costs(U"bb", false)->front(), 0xFF);
  EXPECT_EQ(table->costs(U"A’B", false), table->costs(U"a'b", false));
  EXPECT_EQ(table->costs(U"ac", false), std::nullopt);
  EXPECT_EQ(table->costs(U"", false)->size(), 0u);
  EXPECT_EQ(table->costs(U"a", false)->size(), 1u);
}

struct BlobRow {
  std::string name;
  std::string blob;
  bool valid;
};

class TableFormat : public testing::TestWithParam<BlobRow> {};

TEST_P(TableFormat, ChecksBlob) { EXPECT_EQ(score::Table::parse(GetParam().blob).has_value(), GetParam().valid); }

std::string zeros(std::size_t n) { return std::string(n, '\0'); }

const BlobRow kBlobs[] = {
    {"NoLettersFourteenBytes", std::string("KTRI1") + '\0' + zeros(8), true},
    {"OneScoreShort", std::string("KTRI1") + '\0' + zeros(7), false},
    {"OneScoreLong", std::string("KTRI1") + '\0' + zeros(9), false},
    {"WrongMagic", std::string("KTRI2") + '\0' + zeros(8), false},
    {"OnlyMagic", "KTRI1", false},
    {"EmptyLetter", std::string("KTRI1\x01", 6) + '\0' + zeros(27), false},
    {"LetterNotUtf8", std::string("KTRI1\x01\xff", 7) + '\0' + zeros(27), false},
    {"LetterNotEnded", std::string("KTRI1\x01" "abc", 9), false},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, TableFormat, testing::ValuesIn(kBlobs),
                         [](const auto& info) { return info.param.name; });

TEST(BuiltinTables, EveryLanguageReadsWithItsAlphabet) {
  const std::u32string alphabets[] = {U"abcdefghijklmnopqrstuvwxyz",
                                      U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
                                      U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя",
                                      U"abcdefghijklmnopqrstuvwxyzäöüß",
                                      U"abcdefghijklmnopqrstuvwxyzáéíñóúü",
                                      U"abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ",
                                      U"abcdefghijklmnopqrstuvwxyzàèéìíîòóùú"};
  for (const Language language : kLanguages) {
    EXPECT_EQ(score::table(language).letters(), alphabets[index(language)]) << code(language);
  }
}

TEST(Scoring, WordsAndEdges) {
  EXPECT_EQ(score::score(Language::En, U"Hello").cost, score::score(Language::En, U"hello").cost);
  EXPECT_FALSE(score::score(Language::En, U"the").unseen);
  EXPECT_TRUE(score::fits_alphabet(Language::En, U"don't"));
  const auto latin = score::score(Language::Ru, U"пpивет");  // Latin p inside
  EXPECT_TRUE(latin.outside);
  EXPECT_FALSE(latin.unseen);
  EXPECT_EQ(latin.cost, 300.0F);
  EXPECT_FALSE(score::fits_alphabet(Language::Ru, U"пpивет"));
  EXPECT_EQ(score::score(Language::Ru, U"ёж").cost, score::score(Language::Ru, U"еж").cost);
  EXPECT_TRUE(score::score(Language::Uk, U"ёж").outside);
  EXPECT_EQ(score::score(Language::En, U"a_b").cost, score::score(Language::En, U"ab").cost);
  EXPECT_TRUE(score::score(Language::En, U"İ").outside);
  // An empty word compares as a number, never as NaN.
  EXPECT_EQ(score::score(Language::En, U"").cost, 0.0F);
  EXPECT_EQ(score::score(Language::En, U"__").cost, 0.0F);
  EXPECT_TRUE(score::fits_alphabet(Language::En, U""));
  // Real words look like their language, wrong-layout typing does not.
  EXPECT_LT(score::score(Language::Ru, U"привет").cost, score::score(Language::En, U"ghbdtn").cost);
  EXPECT_TRUE(score::score(Language::En, U"ghbdtn").unseen);
}

TEST(FrequencyList, ParsesLines) {
  const auto map = freq::parse(Language::Ru,
                               "# comment\n\nЕщё\t12\r\nbad\t-3\nnone\t\nspace 4\nbig\t4294967296\nplus\t+7\nName\t5\nname\t2\n");
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at(U"еще").count, 12u);
  EXPECT_EQ(map.at(U"plus").count, 7u);
  EXPECT_FALSE(map.at(U"name").capitalised);  // the later line stands
}

TEST(FrequencyList, BuiltinLookups) {
  ASSERT_TRUE(freq::lookup(Language::En, U"The").has_value());
  EXPECT_EQ(freq::lookup(Language::En, U"the")->count, 25000u);
  EXPECT_GT(freq::lookup(Language::Ru, U"и")->count, 0u);
  const auto name = freq::lookup(Language::En, U"january");
  ASSERT_TRUE(name.has_value());
  EXPECT_TRUE(name->capitalised);
  EXPECT_EQ(freq::normalise(Language::Ru, U"Ещё"), U"еще");
  EXPECT_EQ(freq::normalise(Language::Uk, U"Її"), U"її");
  EXPECT_EQ(freq::normalise(Language::En, U"Don’t"), U"don't");
}

TEST(ShortWords, ListsAndHandList) {
  EXPECT_TRUE(short_words::is_frequent(Language::En, U"the"));
  EXPECT_TRUE(short_words::is_frequent(Language::Ru, U"не"));
  EXPECT_FALSE(short_words::is_frequent(Language::Ru, U"щас"));
  EXPECT_TRUE(short_words::is_protected_short(Language::Ru, U"щас"));
  EXPECT_FALSE(short_words::is_protected_short(Language::Ru, U""));
  EXPECT_TRUE(short_words::is_term(Language::En, U"git"));
  EXPECT_TRUE(short_words::is_term(Language::En, U"Docker"));
  EXPECT_FALSE(short_words::is_term(Language::Ru, U"git"));
  EXPECT_EQ(short_words::list(Language::En).size(), 300u);
  for (const auto& word : short_words::two_letter_words(Language::En)) EXPECT_EQ(word.size(), 2u);
}

TEST(CuratedLists, TermsAndAbbreviationsApart) {
  for (const auto& term : short_words::terms()) {
    const auto upper = text::upper(term);
    const auto& builtin = abbreviation::builtin(Language::En);
    EXPECT_EQ(std::find(builtin.begin(), builtin.end(), text::utf8(upper)), builtin.end()) << text::utf8(term);
  }
  EXPECT_TRUE(abbreviation::builtin(Language::De).empty());
  EXPECT_FALSE(abbreviation::builtin(Language::Uk).empty());
}

}  // namespace
}  // namespace kolvi::layout_fix
