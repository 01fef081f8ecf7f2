#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

// The built-in table (no "commands" in the request).
AnswerRow builtIn(std::string name, const std::string& text, const std::string& expected) {
  return {std::move(name), R"({"text":")" + text + R"("})", R"({"text":")" + expected + R"("})"};
}

const std::string kEnglish = R"j([
  {"spoken":"new paragraph","insertion":"\n\n","enabled":true},
  {"spoken":"new line","insertion":"\n","enabled":true},
  {"spoken":"comma","insertion":",","enabled":true},
  {"spoken":"question mark","insertion":"?","enabled":true},
  {"spoken":"period","insertion":".","enabled":true},
  {"spoken":"dash","insertion":"—","enabled":true},
  {"spoken":"smiley","insertion":":)","enabled":false},
  {"spoken":"","insertion":"!","enabled":true}])j";

AnswerRow english(std::string name, const std::string& text, const std::string& expected) {
  return {std::move(name), R"({"commands":)" + kEnglish + R"(,"text":")" + text + R"("})",
          R"({"text":")" + expected + R"("})"};
}

using VoicePunctuation = test::AnswerTable<kolvi_voice_punctuation_apply>;
TEST_P(VoicePunctuation, Answers) { check(); }

const AnswerRow kRows[] = {
    builtIn("Comma", "привет запятая как дела", "привет, как дела"),
    builtIn("ModelMarkReplacedAndFollowingSwallowed", "Привет. Точка. Как дела", "Привет. Как дела"),
    builtIn("OrdinaryWordBeforeLowercase", "это точка зрения", "это точка зрения"),
    builtIn("FullStopAtEnd", "конец точка", "конец."),
    builtIn("FullStopBeforeCapital", "конец точка Дальше", "конец. Дальше"),
    builtIn("NextCommandDefeatsGuard", "конец точка абзац следующий", "конец.\\n\\nследующий"),
    builtIn("LaterCommandSwallowsEarlierMark", "точка запятая", "."),
    builtIn("DoubledStopTidied", "да.. точка", "да."),
    builtIn("MixedRunKept", "привет!, точка", "привет!."),
    builtIn("LineBreakSwallowsSpace", "привет новая строка как дела", "привет\\nкак дела"),
    builtIn("LineBreakKeepsStop", "Привет. Новая строка", "Привет.\\n"),
    builtIn("LineBreakDropsComma", "привет, новая строка", "привет\\n"),
    builtIn("ParagraphTwoLineFeeds", "конец абзац начало", "конец\\n\\nначало"),
    builtIn("LongerPhraseFirst", "раз точка с запятой два", "раз; два"),
    builtIn("Dash", "слово тире слово", "слово — слово"),
    builtIn("DashAbsorbsHyphens", "слово - тире - слово", "слово — слово"),
    builtIn("SeparatorAtEnd", "часть разделитель", "часть\\n\\n---\\n\\n"),
    builtIn("SeparatorAsOrdinaryWord", "разделитель слов", "разделитель слов"),
    builtIn("DeleteSentence", "первое. второе удалить предложение", "первое."),
    builtIn("DeleteWord", "раз два удалить слово", "раз"),
    builtIn("DeleteWordKeepsLineBreak", "раз\\nдва удалить слово", "раз\\n"),
    builtIn("DeleteBeforeOrdinaryWordIgnored", "раз два удалить слово три", "раз два удалить слово три"),
    builtIn("DeleteAllBeforeOrdinaryWordIgnored", "что-то удалить всё дальше", "что-то удалить всё дальше"),
    builtIn("DeleteAllAfterModelMark", "что-то. Удалить всё. Дальше", "Дальше"),
    builtIn("MarksTidiedOnlyWhenChanged", "да.. нет,. ладно", "да.. нет,. ладно"),
    builtIn("WholeWordsOnly", "запятаяя сзапятая", "запятаяя сзапятая"),
    builtIn("AnyLetterCase", "раз Запятая два ЗАПЯТАЯ три", "раз, два, три"),
    builtIn("EmptyText", "", ""),
    english("EnglishComma", "hello comma how are you period", "hello, how are you."),
    english("EnglishLineBreak", "first line new line second", "first line\\nsecond"),
    english("EnglishLongerPhraseFirst", "end new paragraph start", "end\\n\\nstart"),
    english("EnglishModelMarkReplaced", "Is it? Question mark", "Is it?"),
    english("EnglishDash", "wait dash what", "wait — what"),
    english("EnglishDisabledIgnored", "nice smiley", "nice smiley"),
    english("EnglishRussianPhrasesUntouched", "привет запятая", "привет запятая"),
    {"DisabledNotCountedByGuard",
     R"({"text":"это точка абзац","commands":[{"spoken":"точка","insertion":".","enabled":true},)"
     R"({"spoken":"абзац","insertion":"\n\n","enabled":false}]})",
     R"({"text":"это точка абзац"})"},
    {"EmptyInsertionRemovesPhrase", R"({"text":"so um yes","commands":[{"spoken":"um","insertion":"","enabled":true}]})",
     R"({"text":"so yes"})"},
    {"EmptyCommandListChangesNothing", R"({"text":"привет запятая","commands":[]})", R"({"text":"привет запятая"})"},
    {"ExtraKeysIgnored", R"({"text":"a b","commands":[{"spoken":"b","insertion":"!","enabled":true,"x":1}]})",
     R"({"text":"a!"})"},
    {"CommandsNullRefused", R"({"text":"a","commands":null})", std::nullopt},
    {"CommandsObjectRefused", R"({"text":"a","commands":{}})", std::nullopt},
    {"EmptyCommandObjectRefused", R"({"text":"a","commands":[{}]})", std::nullopt},
    {"EnabledAsTextRefused", R"({"text":"a","commands":[{"spoken":"a","insertion":"","enabled":"yes"}]})",
     std::nullopt},
    {"CommandNotObjectRefused", R"({"text":"a","commands":["a"]})", std::nullopt},
    {"TextMissingRefused", R"({})", std::nullopt},
    {"TextNumberRefused", R"({"text":5})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, VoicePunctuation, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
