#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"
#include "layout_fix/abbreviation/Abbreviation.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  test::RequestFunction function;
  Json request;
  std::optional<Json> answer;  // nothing: null answer
};

class EntryPoints : public testing::TestWithParam<Row> {};

TEST_P(EntryPoints, Answer) {
  const auto text = test::call(GetParam().function, GetParam().request.dump().c_str());
  if (!GetParam().answer) {
    EXPECT_EQ(text, std::nullopt);
    return;
  }
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(Json::parse(*text), *GetParam().answer);
}

Json layouts() { return Json::array({test::us_layout(), test::ru_layout(), test::uk_layout()}); }

Json inside(Json extra) {
  extra["active"] = extra.value("active", "us");
  extra["layouts"] = layouts();
  if (!extra.contains("pairs")) extra["pairs"] = {"en-ru"};
  return extra;
}

Json replace_letter(const char* text, const char* to, const char* typed, const char* from) {
  return Json{{"action", "replace"}, {"wordAtCaret", true}, {"deleteCount", 1}, {"text", text}, {"switchTo", to},
              {"undo", {{"deleteCount", 1}, {"text", typed}, {"switchTo", from}}}};
}

Json keep(bool at_caret) { return Json{{"action", "keep"}, {"wordAtCaret", at_caret}}; }

Json abbreviation(Json extra) {
  extra["layouts"] = Json::array({test::us_layout(), test::ru_layout()});
  return extra;
}

Json templates() {
  return Json::array({Json{{"from", "sig"}, {"to", "Best regards"}}, Json{{"from", "addr"}, {"to", "Main street\n1"}},
                      Json{{"from", "straße"}, {"to", "x"}}, Json{{"from", "mysig"}, {"to", "y"}}});
}

Json matches(std::initializer_list<std::pair<int, bool>> items) {
  Json list = Json::array();
  for (const auto& [index, paste] : items) list.push_back({{"index", index}, {"paste", paste}});
  return Json{{"matches", list}};
}

const Row kRows[] = {
    // Inside-word letter fix.
    {"InsideFirstRequestReads", kolvi_layout_fix_inside_word, inside({{"key", "14"}}), Json{{"action", "read"}}},
    {"InsideSkippedLayout", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"skipLayouts", {"us"}}}), keep(false)},
    {"InsideNoPartner", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"active", "uk"}}), keep(false)},
    {"InsideGermanNotLoaded", kolvi_layout_fix_inside_word,
     Json{{"key", "14"}, {"active", "de"}, {"layouts", Json::array({test::de_layout()})}, {"pairs", {"en-ru"}}}, std::nullopt},
    {"InsideEmptyLeft", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"left", ""}}), keep(false)},
    {"InsideLatinIntoCyrillic", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"left", "прив"}, {"right", "т"}}),
     replace_letter("у", "ru", "e", "us")},
    {"InsideUkrainianMarkerIntoRussianWord", kolvi_layout_fix_inside_word,
     inside({{"key", "1"}, {"active", "uk"}, {"pairs", {"ru-uk"}}, {"left", "мы"}, {"right", "ло"}}),
     replace_letter("ы", "ru", "і", "uk")},
    {"InsideMarkerWithoutCyrillicPair", kolvi_layout_fix_inside_word,
     inside({{"key", "1"}, {"active", "uk"}, {"pairs", {"en-uk"}}, {"left", "мы"}, {"right", "ло"}}), keep(true)},
    {"InsideMixedScript", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"left", "пrив"}}), keep(true)},
    {"InsideMail", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"left", "me@прив"}}), keep(true)},
    {"InsideCode", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"left", "a_прив"}}), keep(true)},
    {"InsideApostropheBeforeCaret", kolvi_layout_fix_inside_word, inside({{"key", "14"}, {"left", "don'"}, {"right", "t"}}),
     keep(true)},
    {"InsideMissingKey", kolvi_layout_fix_inside_word, inside(Json::object()), std::nullopt},
    // Abbreviations.
    {"AbbreviationBuiltinDuplicate", kolvi_layout_fix_abbreviation_check,
     abbreviation({{"language", "en"}, {"word", " html "}}), Json{{"ok", false}, {"reason", "duplicate"}}},
    {"AbbreviationHiddenAccepted", kolvi_layout_fix_abbreviation_check,
     abbreviation({{"language", "en"}, {"word", "html"}, {"abbreviations", {{"removed", {{"en", {"HTML"}}}}}}}),
     Json{{"ok", true}, {"word", "HTML"}}},
    {"AbbreviationEditUnchanged", kolvi_layout_fix_abbreviation_check,
     abbreviation({{"language", "en"}, {"word", "Abcd"}, {"replacing", "abcd"}, {"abbreviations", {{"added", {{"en", {"ABCD"}}}}}}}),
     Json{{"ok", true}, {"word", "ABCD"}}},
    {"AbbreviationTooLong", kolvi_layout_fix_abbreviation_check, abbreviation({{"language", "en"}, {"word", "ABCDE"}}),
     Json{{"ok", false}, {"reason", "form"}}},
    {"AbbreviationDigit", kolvi_layout_fix_abbreviation_check, abbreviation({{"language", "en"}, {"word", "AB1"}}),
     Json{{"ok", false}, {"reason", "form"}}},
    {"AbbreviationLatinInRussian", kolvi_layout_fix_abbreviation_check,
     abbreviation({{"language", "ru"}, {"word", "ГОSТ"}}), Json{{"ok", false}, {"reason", "form"}}},
    {"AbbreviationClash", kolvi_layout_fix_abbreviation_check, abbreviation({{"language", "ru"}, {"word", "ШЗЩ"}}),
     Json{{"ok", false}, {"reason", "clash"}, {"language", "en"}, {"reading", "IPO"}}},
    {"AbbreviationCommonWord", kolvi_layout_fix_abbreviation_check, abbreviation({{"language", "ru"}, {"word", "ЕРУ"}}),
     Json{{"ok", false}, {"reason", "word"}, {"language", "en"}, {"reading", "THE"}}},
    {"AbbreviationGermanRefused", kolvi_layout_fix_abbreviation_check, abbreviation({{"language", "de"}, {"word", "ABC"}}),
     std::nullopt},
    // Text templates.
    {"TemplateEmptyRequest", kolvi_layout_fix_template_search, Json::object(), Json{{"matches", Json::array()}}},
    {"TemplateEmptyQueryAll", kolvi_layout_fix_template_search, Json{{"transformations", templates()}},
     matches({{0, false}, {1, true}, {2, false}, {3, false}})},
    {"TemplateGroups", kolvi_layout_fix_template_search, Json{{"query", "SIG"}, {"transformations", templates()}},
     matches({{0, false}, {3, false}})},
    {"TemplateTextMatchesLast", kolvi_layout_fix_template_search, Json{{"query", "street"}, {"transformations", templates()}},
     matches({{1, true}})},
    {"TemplateSharpS", kolvi_layout_fix_template_search, Json{{"query", "STRASSE"}, {"transformations", templates()}},
     matches({{2, false}})},
    {"TemplateOtherLayout", kolvi_layout_fix_template_search,
     Json{{"query", "ышп"}, {"transformations", templates()}, {"layouts", layouts()}, {"currentLayout", "ru"}},
     matches({{0, false}, {3, false}})},
    {"TemplateWithoutTrigger", kolvi_layout_fix_template_search, Json{{"transformations", {{{"to", "x"}}}}}, std::nullopt},
    // Transformation check.
    {"TransformationSavedTrimmed", kolvi_layout_fix_transformation_check, Json{{"from", " hi "}, {"to", "a\r\nb"}},
     Json{{"result", "saved"}, {"transformations", {{{"from", "hi"}, {"to", "a\nb"}}}}}},
    {"TransformationBlankText", kolvi_layout_fix_transformation_check, Json{{"from", "hi"}, {"to", " \n"}},
     Json{{"result", "invalid"}}},
    {"TransformationNotObject", kolvi_layout_fix_transformation_check, Json(5), Json{{"result", "invalid"}}},
    {"TransformationTooLong", kolvi_layout_fix_transformation_check, Json{{"from", "x"}, {"to", std::string(16001, 'a')}},
     Json{{"result", "tooLong"}, {"limit", 16000}}},
    {"TransformationLongestPasses", kolvi_layout_fix_transformation_check,
     Json{{"from", "x"}, {"to", std::string(15998, 'a') + "\U0001F600"}},
     Json{{"result", "saved"}, {"transformations", {{{"from", "x"}, {"to", std::string(15998, 'a') + "\U0001F600"}}}}}},
    {"TransformationDuplicate", kolvi_layout_fix_transformation_check,
     Json{{"from", "a"}, {"to", "b"}, {"transformations", {{{"from", "a"}, {"to", "c"}}}}}, Json{{"result", "duplicate"}}},
    {"TransformationEditInPlace", kolvi_layout_fix_transformation_check,
     Json{{"from", "a"}, {"to", "b"}, {"replacing", "a"},
          {"transformations", {{{"from", "a"}, {"to", "c"}}, {{"from", " a "}, {"to", "d"}}, {{"from", "z"}, {"to", "q\r"}}}}},
     Json{{"result", "saved"}, {"transformations", {{{"from", "a"}, {"to", "b"}}}}}},
    // Other switchers.
    {"SwitcherById", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "mac"}, {"running", {{{"id", "ru.yandex.PuntoSwitcher"}}}}}, Json{{"name", "Punto Switcher"}}},
    {"SwitcherByName", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "mac"}, {"running", {{{"name", "RUSWITCHER"}}}}}, Json{{"name", "RuSwitcher"}}},
    {"SwitcherPartialName", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "mac"}, {"running", {{{"name", "Punto"}}}}}, Json{{"name", nullptr}}},
    {"SwitcherAppsBeforeRows", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "mac"}, {"running", {{{"id", "com.langswitcher"}}, {{"id", "puntoswitcher"}}}}},
     Json{{"name", "LangSwitcher"}}},
    {"SwitcherLinuxXneur", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "linux"}, {"running", {{{"id", "gxneur.desktop"}, {"name", nullptr}}}}},
     Json{{"name", "X Neural Switcher"}}},
    {"SwitcherLinuxCaramba", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "linux"}, {"running", {{{"id", "Caramba-Switcher.desktop"}, {"name", nullptr}}}}},
     Json{{"name", "Caramba Switcher"}}},
    {"SwitcherMacOnlyRowNotOnLinux", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "linux"}, {"running", {{{"id", "ru.yandex.PuntoSwitcher"}}}}}, Json{{"name", nullptr}}},
    {"SwitcherCapitalSystem", kolvi_layout_fix_other_switcher_match,
     Json{{"system", "Mac"}, {"running", {{{"id", "puntoswitcher"}}}}}, Json{{"name", nullptr}}},
    {"SwitcherBadName", kolvi_layout_fix_other_switcher_match, Json{{"system", "mac"}, {"running", {{{"name", 3}}}}},
     std::nullopt},
    // Layout judge.
    {"JudgeQuestion", kolvi_layout_judge_question, Json{{"a", "ghbdtn"}, {"b", "привет"}},
     Json{{"instruction", "Which of the two is a real word someone meant to type? Answer with exactly A or B."},
          {"text", "A: ghbdtn\nB: привет"}}},
    {"JudgeQuestionEmptyA", kolvi_layout_judge_question, Json::array({"", "b"}),
     Json{{"instruction", "Which of the two is a real word someone meant to type? Answer with exactly A or B."},
          {"text", "A: \nB: b"}}},
    {"JudgeQuestionNullRefused", kolvi_layout_judge_question, Json{{"a", nullptr}, {"b", "x"}}, std::nullopt},
    {"JudgeLoneB", kolvi_layout_judge_parse, Json{{"answer", "B"}}, Json{{"choice", "b"}}},
    {"JudgeLinesAroundA", kolvi_layout_judge_parse, Json{{"answer", "\nA\n"}}, Json{{"choice", "a"}}},
    {"JudgeFullStop", kolvi_layout_judge_parse, Json{{"answer", "A."}}, Json{{"choice", nullptr}}},
    {"JudgeLowerCase", kolvi_layout_judge_parse, Json{{"answer", "a"}}, Json{{"choice", nullptr}}},
    {"JudgeFirstPieceOnly", kolvi_layout_judge_parse, Json{{"answer", "A B"}}, Json{{"choice", "a"}}},
    {"JudgeAnswerWord", kolvi_layout_judge_parse, Json{{"answer", "Answer: A"}}, Json{{"choice", nullptr}}},
    {"JudgeEmpty", kolvi_layout_judge_parse, Json{{"answer", ""}}, Json{{"choice", nullptr}}},
    {"JudgeNumberRefused", kolvi_layout_judge_parse, Json{{"answer", 1}}, std::nullopt},
    {"JudgeArrayForm", kolvi_layout_judge_parse, Json::array({"B"}), Json{{"choice", "b"}}},
    {"JudgeLongArrayRefused", kolvi_layout_judge_parse, Json::array({"B", "A"}), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, EntryPoints, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

TEST(AbbreviationLists, SortedWhateverTheRequest) {
  const auto a = test::call(kolvi_layout_fix_abbreviation_lists, "{}");
  EXPECT_EQ(a, test::call(kolvi_layout_fix_abbreviation_lists, "5"));
  EXPECT_EQ(test::call(kolvi_layout_fix_abbreviation_lists, "{"), std::nullopt);
  const Json lists = Json::parse(*a);
  for (const char* code : {"en", "ru", "uk"}) {
    const auto list = lists[code].get<std::vector<std::string>>();
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << code;
    EXPECT_FALSE(list.empty());
  }
  EXPECT_LT(lists["uk"][0].get<std::string>(), "А");  // Є, І and Ї sort before А by bytes
}

TEST(AbbreviationCanonical, KeepsEveryLanguage) {
  const Json raw{{"added", {{"de", {"ABC", "abc", "x"}}, {"en-US", {"XYZ"}}}}};
  const Json stored = layout_fix::abbreviation::canonical(&raw);
  EXPECT_EQ(stored["added"]["de"], Json({"ABC"}));
  EXPECT_EQ(stored["added"]["en"], Json::array());
  EXPECT_EQ(stored["removed"]["it"], Json::array());
  Json many = Json::array();
  for (int i = 0; i < 350; ++i) {
    std::string word = "A";
    word += static_cast<char>('A' + i / 26 % 26);
    word += static_cast<char>('A' + i % 26);
    many.push_back(word);
  }
  const Json big{{"removed", {{"ru", many}}}};
  EXPECT_EQ(layout_fix::abbreviation::canonical(&big)["removed"]["ru"].size(), 300u);
  EXPECT_EQ(layout_fix::abbreviation::canonical(nullptr)["added"].size(), 7u);
}

}  // namespace
}  // namespace kolvi
