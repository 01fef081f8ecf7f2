#include "AutoKeyboard/CachingWordChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "HunspellDictionaries.h"

namespace zandurex {
namespace {

// Passes every question to the system dictionaries and counts the questions
// that reached them, so a test sees which answers came from the cache.
class CountingChecker final : public WordChecking {
 public:
  std::optional<bool> isKnown(const std::string& word, const std::string& language) override {
    ++asked;
    return systemDictionaries().isKnown(word, language);
  }
  std::optional<std::string> correction(const std::string& word, const std::string& language) override {
    ++asked;
    return systemDictionaries().correction(word, language);
  }
  std::vector<std::string> guesses(const std::string& word, const std::string& language) override {
    ++asked;
    return systemDictionaries().guesses(word, language);
  }
  void prewarm(const std::vector<std::string>& languages) override { prewarmed = languages; }

  int asked = 0;
  std::vector<std::string> prewarmed;
};

enum class Ask { known, correction, guesses };

struct Question {
  Ask ask;
  const char* language;
  const char* word;
  bool reachesBase;
};

std::string answer(CachingWordChecker& cache, const Question& q) {
  switch (q.ask) {
    case Ask::known: {
      const auto known = cache.isKnown(q.word, q.language);
      return known ? (*known ? "known" : "unknown") : "none";
    }
    case Ask::correction: return cache.correction(q.word, q.language).value_or("(absent)");
    case Ask::guesses: return std::to_string(cache.guesses(q.word, q.language).size()) + " guesses";
  }
  return {};
}

// One sequence of questions; each either reaches the dictionaries or is a hit,
// and a hit answers exactly what the dictionaries answered before.
TEST(CachingWordCheckerTest, AnswersRepeatedQuestionsFromMemory) {
  const std::vector<Question> questions{
      {Ask::known, "en", "hello", true},      {Ask::known, "en", "hello", false},
      {Ask::known, "ru", "hello", true},      {Ask::known, "ru", "привет", true},
      {Ask::known, "ru", "привет", false},    {Ask::known, "uk", "привіт", true},
      {Ask::known, "de", "hallo", true},      {Ask::known, "de", "hallo", true},  // uncheckable: never stored
      {Ask::correction, "en", "recieve", true}, {Ask::correction, "en", "recieve", false},
      {Ask::correction, "en", "hello", true}, {Ask::correction, "en", "hello", false},  // absent, stored
      {Ask::correction, "de", "helo", true},  {Ask::correction, "de", "helo", false},   // absent, stored
      {Ask::guesses, "ru", "превет", true},   {Ask::guesses, "ru", "превет", false},
      {Ask::known, "en", "helo", true},  // another map of a stored word
  };
  CountingChecker base;
  CachingWordChecker cache(base);
  std::map<std::pair<int, std::pair<std::string, std::string>>, std::string> firstAnswers;
  for (const auto& q : questions) {
    const int before = base.asked;
    const auto said = answer(cache, q);
    EXPECT_EQ(base.asked - before, q.reachesBase ? 1 : 0) << q.language << " " << q.word;
    const auto key = std::make_pair(static_cast<int>(q.ask), std::make_pair(std::string(q.language), std::string(q.word)));
    const auto [first, isNew] = firstAnswers.emplace(key, said);
    EXPECT_EQ(said, first->second) << q.language << " " << q.word;
  }
  EXPECT_EQ(answer(cache, {Ask::correction, "en", "recieve", false}), "receive");
  EXPECT_EQ(answer(cache, {Ask::known, "de", "hallo", false}), "none");
}

TEST(CachingWordCheckerTest, TheWordAfterTheLimitDropsTheFirstStoredEvenWhenJustRead) {
  CountingChecker base;
  CachingWordChecker cache(base);
  for (std::size_t i = 0; i < CachingWordChecker::wordLimit; ++i) cache.isKnown("w" + std::to_string(i), "en");
  cache.isKnown("w0", "en");  // a hit does not refresh the word
  ASSERT_EQ(base.asked, static_cast<int>(CachingWordChecker::wordLimit));

  cache.isKnown("one-more", "en");
  EXPECT_EQ(cache.order().size(), CachingWordChecker::wordLimit);
  EXPECT_EQ(cache.order().front().word, "w1");
  const int before = base.asked;
  cache.isKnown("w1", "en");
  EXPECT_EQ(base.asked, before) << "the second stored word is still there";
  cache.isKnown("w0", "en");
  EXPECT_EQ(base.asked, before + 1) << "the first stored word was dropped";
}

TEST(CachingWordCheckerTest, KeepOnlyKeepsTheNamedWordsInTheirOrder) {
  CountingChecker base;
  CachingWordChecker cache(base);
  for (const char* word : {"a", "b", "c", "d"}) cache.isKnown(word, "en");
  cache.correction("b", "en");
  cache.variants()[{"en", "x"}] = true;
  cache.variantOrder().push_back({"en", "x"});

  cache.keepOnly({{"en", "c", false}, {"en", "b", true}, {"ru", "a", false}});
  EXPECT_EQ(cache.order(), (std::deque<CachingWordChecker::Key>{{"en", "b"}, {"en", "c"}}));
  EXPECT_EQ(cache.variants().size(), 1u);
  const int before = base.asked;
  cache.isKnown("b", "en");
  cache.correction("b", "en");
  cache.isKnown("c", "en");
  EXPECT_EQ(base.asked, before);
  cache.isKnown("a", "en");
  EXPECT_EQ(base.asked, before + 1);

  cache.keepOnly({});
  EXPECT_TRUE(cache.order().empty());
}

TEST(CachingWordCheckerTest, ClearEmptiesEveryStoreAndPrewarmGoesToTheBase) {
  CountingChecker base;
  CachingWordChecker cache(base);
  cache.isKnown("hello", "en");
  cache.variants()[{"en", "x"}] = true;
  cache.variantOrder().push_back({"en", "x"});

  cache.clear();
  EXPECT_TRUE(cache.order().empty());
  EXPECT_TRUE(cache.variants().empty());
  EXPECT_TRUE(cache.variantOrder().empty());
  cache.isKnown("hello", "en");
  EXPECT_EQ(base.asked, 2);

  cache.prewarm({"en", "ru"});
  EXPECT_EQ(base.prewarmed, (std::vector<std::string>{"en", "ru"}));
}

}  // namespace
}  // namespace zandurex
