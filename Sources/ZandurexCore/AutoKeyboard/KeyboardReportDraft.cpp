#include "AutoKeyboard/KeyboardReportDraft.h"

#include "AutoKeyboard/Utf16Text.h"

namespace zandurex::KeyboardReportDraft {
namespace {

// Every character these rules look at lies in the Basic Multilingual Plane,
// so the text is walked in UTF-16 units; a surrogate is never one of them.
bool isLineBreak(char16_t c) {
  return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

// Spaces, tabs and the Unicode space separators.
bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') ||
         c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

bool isSentenceEnd(char16_t c) { return c == u'.' || c == u'!' || c == u'?' || c == u'\u2026'; }

std::u16string trimmedBlanks(std::u16string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::u16string(text.substr(first, last - first));
}

std::u16string_view lastLine(std::u16string_view text) {
  std::u16string_view last;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isLineBreak(text[i])) continue;
    if (i > start) last = text.substr(start, i - start);
    start = i + 1;
  }
  return last;
}

}  // namespace

std::string lastSentence(const std::string& text) {
  const auto wide = utf16Text(text);
  std::u16string_view trimmed(wide);
  const auto isOuter = [](char16_t c) { return isBlank(c) || isLineBreak(c); };
  while (!trimmed.empty() && isOuter(trimmed.front())) trimmed.remove_prefix(1);
  while (!trimmed.empty() && isOuter(trimmed.back())) trimmed.remove_suffix(1);
  const auto line = lastLine(trimmed);
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (isSentenceEnd(line[i]) && isBlank(line[i + 1])) start = i + 1;
  }
  return utf8Text(trimmedBlanks(line.substr(start)));
}

}  // namespace zandurex::KeyboardReportDraft
