#include "AutoKeyboard/TextEdit.h"

#include <algorithm>
#include <utility>

namespace zandurex {
namespace {

bool isLeadingSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isTrailingSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::int64_t TextEdit::keyDowns() const {
  if (paste) return 0;
  if (text.empty() && selection && selection->range.length > 0) return 1;
  const std::int64_t deletes = selection ? 0 : std::max<std::int64_t>(deleteCount, 0);
  return deletes + static_cast<std::int64_t>(textChunks(text, kTextChunkLimit).size());
}

std::vector<std::u16string> textChunks(const std::u16string& text, std::size_t limit) {
  std::vector<std::u16string> chunks;
  std::u16string chunk;
  for (std::size_t index = 0; index < text.size();) {
    const bool pair = isLeadingSurrogate(text[index]) && index + 1 < text.size() && isTrailingSurrogate(text[index + 1]);
    const std::size_t width = pair ? 2 : 1;
    if (!chunk.empty() && chunk.size() + width > limit) chunks.push_back(std::exchange(chunk, {}));
    chunk.append(text, index, width);
    index += width;
  }
  if (!chunk.empty()) chunks.push_back(std::move(chunk));
  return chunks;
}

}  // namespace zandurex
