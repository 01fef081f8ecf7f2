#include "spelling/HunspellWordChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HunspellDictionaries.h"

namespace zandurex {
namespace {

struct WordCase {
  const char* language;
  const char* word;
  bool known;
};

class HunspellWordsTest : public testing::TestWithParam<WordCase> {};

TEST_P(HunspellWordsTest, AnswersFromTheLanguagesDictionary) {
  const auto& c = GetParam();
  EXPECT_EQ(systemDictionaries().isKnown(c.word, c.language), c.known) << c.language << " " << c.word;
}

INSTANTIATE_TEST_SUITE_P(
    ThreeLanguages, HunspellWordsTest,
    testing::Values(WordCase{"en", "hello", true}, WordCase{"en", "Hello", true}, WordCase{"en", "ghbdtn", false},
                    WordCase{"en", "привет", false}, WordCase{"ru", "привет", true}, WordCase{"ru", "руддщ", false},
                    WordCase{"ru", "hello", false}, WordCase{"ru", "ёлка", true}, WordCase{"uk", "привіт", true},
                    WordCase{"uk", "їжак", true}, WordCase{"uk", "руддщ", false}, WordCase{"uk", "ъыэ", false},
                    // the Ukrainian dictionary reads Latin letters as digits
                    WordCase{"uk", "ghbdsn", false}, WordCase{"uk", "привіt", false}, WordCase{"uk", "1984", true},
                    WordCase{"uk", "мʼята", true}));

TEST(HunspellWordCheckerTest, CorrectsAMisspeltWordAndLeavesAKnownOneAlone) {
  auto& checker = systemDictionaries();
  EXPECT_EQ(checker.correction("recieve", "en").value_or(""), "receive");
  EXPECT_EQ(checker.correction("hello", "en"), std::nullopt);
  const auto guesses = checker.guesses("превет", "ru");
  EXPECT_NE(std::find(guesses.begin(), guesses.end(), "привет"), guesses.end());
}

TEST(HunspellWordCheckerTest, ALanguageWithoutDictionaryCannotBeChecked) {
  auto& checker = systemDictionaries();
  EXPECT_EQ(checker.isKnown("hello", "de"), std::nullopt);
  EXPECT_EQ(checker.correction("helo", "de"), std::nullopt);
  EXPECT_TRUE(checker.guesses("helo", "de").empty());
  // "e" is a prefix of en_US but not a language of it.
  EXPECT_FALSE(checker.waitUntilLoaded("e"));
  EXPECT_EQ(checker.isKnown("hello", "e"), std::nullopt);
}

TEST(HunspellWordCheckerTest, ListsTheDictionariesOfItsFolder) {
  const auto languages = systemDictionaries().availableSpellcheckLanguages();
  for (const char* name : {"en_US", "ru_RU", "uk_UA"}) {
    EXPECT_NE(std::find(languages.begin(), languages.end(), name), languages.end()) << name;
  }
}

// A dictionary named after a region or with a hyphen offers its language code;
// a word file without its affix file is no dictionary.
TEST(HunspellWordCheckerTest, OffersALanguageByADictionaryOfItsCodeOrOfARegionOfIt) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "hunspell-regions";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& name : {"en-GB", "de_AT", "fr"}) {
    std::ofstream(folder / (std::string(name) + ".aff")) << "SET UTF-8\n";
    std::ofstream(folder / (std::string(name) + ".dic")) << "1\nzorp\n";
  }
  std::ofstream(folder / "it.dic") << "1\nzorp\n";

  HunspellWordChecker checker(folder);
  EXPECT_EQ(checker.availableSpellcheckLanguages(), (std::vector<std::string>{"de_AT", "en-GB", "fr"}));
  for (const auto& language : {"en", "de", "fr"}) {
    ASSERT_TRUE(checker.waitUntilLoaded(language)) << language;
    EXPECT_EQ(checker.isKnown("zorp", language), true) << language;
    EXPECT_EQ(checker.isKnown("glorp", language), false) << language;
  }
  for (const auto& language : {"it", "d", "en_G"}) EXPECT_FALSE(checker.waitUntilLoaded(language)) << language;
}

}  // namespace
}  // namespace zandurex
