#include "text/VoiceEdits.h"

#include <algorithm>

#include "text/UnicodeText.h"
#include "text/VoiceMarks.h"

namespace kolvi::text {

namespace {

void drop_trailing_white_space(std::u32string& output) {
  while (!output.empty() && is_white_space(output.back())) output.pop_back();
}

// The last word goes with the blanks before it; the line break before it stays.
void delete_word(std::u32string& output) {
  drop_trailing_white_space(output);
  std::size_t end = output.size();
  while (end > 0 && !is_white_space(output[end - 1])) --end;
  if (end == 0) {
    output.clear();
    return;
  }
  output.resize(end);
  while (!output.empty() && is_blank(output.back())) output.pop_back();
}

bool is_sentence_end(char32_t c) { return c == U'.' || c == U'!' || c == U'?' || c == 0x2026; }

// Back to the last line feed, or to the last sentence end followed by white space.
void delete_sentence(std::u32string& output) {
  drop_trailing_white_space(output);
  while (!output.empty() && (is_mark(output.back()) || output.back() == 0x2026)) output.pop_back();
  for (std::size_t i = output.size(); i > 0; --i) {
    const char32_t c = output[i - 1];
    const bool cut = c == U'\n' || (is_sentence_end(c) && i < output.size() && is_white_space(output[i]));
    if (cut) {
      output.resize(i);
      return;
    }
  }
  output.clear();
}

void apply_edit(std::u32string& output, EditKind kind) {
  switch (kind) {
    case EditKind::DeleteWord:
      delete_word(output);
      break;
    case EditKind::DeleteSentence:
      delete_sentence(output);
      break;
    case EditKind::DeleteAll:
      output.clear();
      break;
  }
}

// The nearest edit phrase at or after `from`; of several there, the first
// in list order. Nothing when none is left.
const VoiceEdit* next_edit(const KeyedText& text, std::size_t from, const std::vector<VoiceEdit>& edits,
                           std::size_t& at) {
  const VoiceEdit* nearest = nullptr;
  at = std::u32string::npos;
  for (const auto& edit : edits) {
    const std::size_t found = text.find_word(from, edit.phrase);
    if (found < at) {
      at = found;
      nearest = &edit;
    }
  }
  return nearest;
}

}  // namespace

std::u32string apply_edits(const KeyedText& text, const std::vector<VoiceEdit>& edits,
                           const std::vector<std::u32string>& phrases) {
  const std::u32string_view codes = text.text();
  std::u32string output;
  output.reserve(codes.size());
  std::size_t i = 0;
  for (std::size_t at = 0; const VoiceEdit* edit = next_edit(text, i, edits, at);) {
    output.append(codes.substr(i, at - i));
    i = at;
    const std::size_t after = i + edit->phrase.size();
    if (!model_mark_before(output, 0) && after < codes.size() && reads_as_ordinary_word(text, after, phrases)) {
      output.append(codes.substr(i, edit->phrase.size()));
      i = after;
      continue;
    }
    apply_edit(output, edit->kind);
    i = after;
    if (i < codes.size() && is_mark(codes[i])) ++i;
    if (i >= codes.size()) continue;
    if (output.empty()) {
      while (i < codes.size() && is_white_space(codes[i])) ++i;
    } else if (is_white_space(output.back())) {
      while (i < codes.size() && is_blank(codes[i])) ++i;
    }
  }
  output.append(codes.substr(std::min(i, codes.size())));
  return output;
}

}  // namespace kolvi::text
