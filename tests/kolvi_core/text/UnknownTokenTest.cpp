#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

AnswerRow row(std::string name, const std::string& text, const std::string& expected, const std::string& extra = "") {
  return {std::move(name), R"({"text":")" + text + "\"" + extra + "}", R"({"text":")" + expected + R"("})"};
}

using UnknownToken = test::AnswerTable<kolvi_unknown_token_clean>;
TEST_P(UnknownToken, Answers) { check(); }

const AnswerRow kRows[] = {
    row("NoMarkUnchanged", "  as is  ", "  as is  "),
    row("LetterAtWordEnd", "вс<unk>", "все"),
    row("UppercaseWord", "ВС<unk>", "ВСЕ"),
    row("LowercaseInsideCapitalisedWord", "Вс<unk>м", "Всем"),
    row("AfterWordFinalLetterDeleted", "мой<unk>", "мой"),
    row("WordFinalLetterBeforeLetter", "ы<unk>к", "ыек"),
    row("WordFinalLetterAtEnd", "ы<unk>", "ы"),
    row("TwoMarksBothLetters", "вс<unk><unk>", "всее"),
    row("WordStartAtDictationStart", "<unk>лка", "Елка"),
    row("WordStartMidSentence", "и <unk>лка", "и елка"),
    row("WordStartAfterSentenceEnd", "Конец. <unk>лка", "Конец. Елка"),
    row("BeforeTextContinuesSentence", "<unk>лка", "елка", R"(,"before":"Привет,")"),
    row("BeforeTextEndsSentence", "<unk>лка", "Елка", R"(,"before":"Привет. ")"),
    row("BeforeTextEmpty", "<unk>лка", "Елка", R"(,"before":"")"),
    row("BeforeNull", "<unk>лка", "Елка", R"(,"before":null)"),
    row("ReplacedKeepsSpacing", "  вс<unk> ", "  все "),
    row("DeletedCollapsesSpaces", "hello <unk> world", "hello world"),
    row("DeletedRemovesSpaceBeforeStop", "text <unk>.", "text."),
    row("OnlyMark", "<unk>", ""),
    row("BetweenLatinLetters", "a<unk>b", "ab"),
    row("DeletedTrimsEnds", " <unk> да ", "да"),
    row("CaseSensitiveMark", "a<UNK>b", "a<UNK>b"),
    {"TextMissingRefused", R"({"before":"x"})", std::nullopt},
    {"TextNumberRefused", R"({"text":1})", std::nullopt},
    {"BeforeNumberRefused", R"({"text":"<unk>","before":1})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, UnknownToken, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
