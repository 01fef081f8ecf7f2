#include "text/VoiceEdits.h"

#include "text/UnicodeText.h"
#include "text/VoiceMarks.h"
#include "text/WordStart.h"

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

const VoiceEdit* edit_at(std::u32string_view text, std::size_t i, const std::vector<VoiceEdit>& edits) {
  for (const auto& edit : edits) {
    if (word_starts_at(text, i, edit.phrase)) return &edit;
  }
  return nullptr;
}

}  // namespace

std::u32string apply_edits(std::u32string_view text, const std::vector<VoiceEdit>& edits,
                           const std::vector<std::u32string>& phrases) {
  std::u32string output;
  output.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const VoiceEdit* edit = edit_at(text, i, edits);
    if (edit == nullptr) {
      output.push_back(text[i++]);
      continue;
    }
    const std::size_t after = i + edit->phrase.size();
    if (!model_mark_before(output, 0) && after < text.size() && reads_as_ordinary_word(text, after, phrases)) {
      output.append(text.substr(i, edit->phrase.size()));
      i = after;
      continue;
    }
    apply_edit(output, edit->kind);
    i = after;
    if (i < text.size() && is_mark(text[i])) ++i;
    if (i >= text.size()) continue;
    if (output.empty()) {
      while (i < text.size() && is_white_space(text[i])) ++i;
    } else if (is_white_space(output.back())) {
      while (i < text.size() && is_blank(text[i])) ++i;
    }
  }
  return output;
}

}  // namespace kolvi::text
