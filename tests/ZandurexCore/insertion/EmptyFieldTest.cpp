#include <gtest/gtest.h>

#include "insertion/EmptyField.h"

namespace zandurex {
namespace {

using Classes = std::optional<std::vector<std::string>>;

struct EmptyFieldRow {
  std::string name;
  std::string value;
  std::optional<std::string> placeholder;
  std::optional<std::string> application;
  Classes classes;
  bool empty;
};

void PrintTo(const EmptyFieldRow& row, std::ostream* out) { *out << row.name; }

class DictationEmptyField : public testing::TestWithParam<EmptyFieldRow> {};

TEST_P(DictationEmptyField, Decides) {
  const EmptyFieldRow& row = GetParam();
  const EmptyFieldReads reads{[&] { return row.placeholder; }, [&] { return row.application; },
                              [&] { return row.classes; }};
  EXPECT_EQ(isEmptyForDictation(row.value, reads), row.empty);
}

// "code" is one of the core's chat-input applications, "gedit" is not.
const std::string kLong(80, 'x');
const EmptyFieldRow kRows[] = {
    {"NothingAtAll", "", std::nullopt, std::nullopt, std::nullopt, true},
    {"OnlyLineBreaksAndReturnSymbols", "\r\n⏎\u2028", std::nullopt, std::nullopt, std::nullopt, true},
    {"TypedText", "hello", std::nullopt, "code", Classes{{"ProseMirror"}}, false},
    {"InnerLineBreakIsText", "a\nb", std::nullopt, std::nullopt, std::nullopt, false},
    {"PlaceholderAsValue", "Search…\n", "Search…", std::nullopt, std::nullopt, true},
    {"PlaceholderNeedsTheExactText", "Search", "Search…", std::nullopt, std::nullopt, false},
    {"LongPlaceholderStillEmpty", kLong, kLong, std::nullopt, std::nullopt, true},
    {"LongValueIsNeverAHint", kLong, std::nullopt, "code", Classes{{"ProseMirror"}}, false},
    {"EditorHintInAChatApplication", "Do anything", std::nullopt, "code", Classes{{"tiptap", "x"}}, true},
    {"ProseMirrorHint", "Do anything⏎", std::nullopt, "code", Classes{{"ProseMirror"}}, true},
    {"EditorHintElsewhereIsText", "Do anything", std::nullopt, "gedit", Classes{{"ProseMirror"}}, false},
    {"EditorHintWithoutClasses", "Do anything", std::nullopt, "code", std::nullopt, false},
    {"EditorHintWithOtherClasses", "Do anything", std::nullopt, "code", Classes{{"editor"}}, false},
    {"MessageInputHint", "⌘ Esc to focus or unfocus Claude", std::nullopt, "code", Classes{{"messageInput_a1"}}, true},
    {"MessageInputTakesOnlyItsHint", "Do anything", std::nullopt, "code", Classes{{"messageInput_a1", "ProseMirror"}},
     false},
    {"UnnamedApplication", "Do anything", std::nullopt, std::nullopt, Classes{{"ProseMirror"}}, false},
};

INSTANTIATE_TEST_SUITE_P(EmptyField, DictationEmptyField, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

// The reads ask an application over the bus: none is made once the answer
// is known.
TEST(DictationEmptyField, ReadsOnlyWhatItNeeds) {
  int reads = 0;
  const auto counted = [&reads]<typename T>(T answer) {
    return [&reads, answer] {
      ++reads;
      return answer;
    };
  };
  const EmptyFieldReads fields{counted(std::optional<std::string>("hint")), counted(std::optional<std::string>("code")),
                               counted(Classes{{"ProseMirror"}})};
  EXPECT_TRUE(isEmptyForDictation("\n", fields));
  EXPECT_EQ(reads, 0);
  EXPECT_TRUE(isEmptyForDictation("hint", fields));
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(isEmptyForDictation(std::string(90, 'y'), fields));
  EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace zandurex
