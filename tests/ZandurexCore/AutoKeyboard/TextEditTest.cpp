#include "AutoKeyboard/TextEdit.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

std::vector<std::size_t> sizes(const std::vector<std::u16string>& chunks) {
  std::vector<std::size_t> out;
  for (const auto& chunk : chunks) out.push_back(chunk.size());
  return out;
}

TEST(TextChunks, AsciiGoesInChunksOfTwenty) {
  EXPECT_EQ(sizes(textChunks(std::u16string(45, u'a'), 20)), (std::vector<std::size_t>{20, 20, 5}));
  EXPECT_TRUE(textChunks(u"", 20).empty());
}

TEST(TextChunks, SurrogatePairIsNeverSplit) {
  const auto chunks = textChunks(std::u16string(19, u'a') + u"\U0001F600", 20);
  EXPECT_EQ(sizes(chunks), (std::vector<std::size_t>{19, 2}));
  EXPECT_EQ(chunks[1], u"\U0001F600");
}

TEST(TextEdit, KeyDownsCountDeletesAndChunks) {
  TextEdit edit;
  edit.deleteCount = 3;
  edit.text = u"abc";
  EXPECT_EQ(edit.keyDowns(), 4);
  edit.paste = true;
  EXPECT_EQ(edit.keyDowns(), 0);
  edit.paste = false;
  edit.text.clear();
  edit.selection = TextRangeSelection{{2, 3}, 1, 5, u"abc", false, false};
  EXPECT_EQ(edit.keyDowns(), 1) << "one press removes a selected range";
  edit.selection->range.length = 0;
  EXPECT_EQ(edit.keyDowns(), 0);
}

}  // namespace
}  // namespace zandurex
