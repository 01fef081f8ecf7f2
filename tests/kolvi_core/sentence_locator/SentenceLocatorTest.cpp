#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> found;  // nothing: null answer; "null": nothing found
};

class SentenceAt : public testing::TestWithParam<Row> {};

TEST_P(SentenceAt, Finds) {
  const auto answer = test::call(kolvi_sentence_at, GetParam().request.c_str());
  if (!GetParam().found) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"found":)" + *GetParam().found + "}");
}

// "a", an emoji above U+FFFF (two UTF-16 units), "b", a space, "c".
#define EMOJI_TEXT R"("text":"a\ud83d\ude00b c","unit":"word")"

const Row kRows[] = {
    {"SecondSentenceTrimmed", R"({"text":"Hello there. How are you?","offset":13})", R"("How are you?")"},
    {"FirstSentenceWithoutItsSpace", R"({"text":"Hello there. How are you?","offset":12})", R"("Hello there.")"},
    {"PastEndGivesLastSentence", R"({"text":"Hello there. How are you?","offset":100})", R"("How are you?")"},
    {"PastEndInUtf16", R"({"text":"Hello there. How are you?","offset":100,"offsetIn":"utf16"})", R"("How are you?")"},
    {"PastEndGivesLastWord", R"({"text":"one two","offset":100,"unit":"word"})", R"("two")"},
    {"WordOnSpaceGivesWordBefore", R"({"text":"hello world","offset":5,"unit":"word"})", R"("hello")"},
    {"LeadingSpacesBeforeFirstWord", R"({"text":"  hello","offset":0,"unit":"word"})", "null"},
    {"PunctuationOnlyHasNoWord", R"({"text":"...!","offset":1,"unit":"word"})", "null"},
    {"GraphemeAfterEmoji", "{" EMOJI_TEXT R"(,"offset":2})", R"("b")"},
    {"Utf16AfterEmoji", "{" EMOJI_TEXT R"(,"offset":3,"offsetIn":"utf16"})", R"("b")"},
    {"Utf16InsideEmojiGoesToNextCharacter", "{" EMOJI_TEXT R"(,"offset":2,"offsetIn":"utf16"})", R"("b")"},
    {"Utf16OnEmojiGivesWordBefore", "{" EMOJI_TEXT R"(,"offset":1,"offsetIn":"utf16"})", R"("a")"},
    {"SpacesOnlyHaveNoSentence", R"({"text":"   ","offset":1})", "null"},
    {"EmptyText", R"({"text":"","offset":0})", "null"},
    {"AbsentTextIsEmpty", R"({})", "null"},
    {"NegativeOffsetIsZero", R"({"text":"One. Two.","offset":-5})", R"("One.")"},
    {"NullsMeanDefaults", R"({"text":"One. Two.","offset":null,"unit":null,"offsetIn":null})", R"("One.")"},
    {"DecimalOffsetRefused", R"({"text":"a","offset":2.0})", std::nullopt},
    {"StringOffsetRefused", R"({"text":"a","offset":"1"})", std::nullopt},
    {"UnknownUnitRefused", R"({"text":"a","unit":"Word"})", std::nullopt},
    {"UnknownOffsetUnitRefused", R"({"text":"a","offsetIn":"bytes"})", std::nullopt},
    {"NumberTextRefused", R"({"text":5})", std::nullopt},
    {"NumberUnitRefused", R"({"text":"a","unit":1})", std::nullopt},
    {"ArrayRequestRefused", R"(["a"])", std::nullopt},
};

#undef EMOJI_TEXT

INSTANTIATE_TEST_SUITE_P(Core, SentenceAt, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
