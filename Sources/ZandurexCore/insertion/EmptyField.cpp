#include "insertion/EmptyField.h"

#include <algorithm>
#include <array>

#include "accessibility/TextOffsets.h"
#include "insertion/VoiceSubmitRules.h"

namespace zandurex {

namespace {

// Longer values are typed text, never a hint.
constexpr std::int64_t kHintLimit = 80;

// The line breaks (LF, VT, FF, CR, NEL, LS, PS) and the return symbol.
constexpr std::array<std::string_view, 8> kEdgeMarks = {"\n", "\v", "\f", "\r", "\u0085", "\u2028", "\u2029", "\u23CE"};

std::string_view trimmedOfEdgeMarks(std::string_view text) {
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (const auto mark : kEdgeMarks) {
      if (text.starts_with(mark)) {
        text.remove_prefix(mark.size());
        trimmed = true;
      }
      if (text.ends_with(mark)) {
        text.remove_suffix(mark.size());
        trimmed = true;
      }
    }
  }
  return text;
}

bool contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

bool isEmptyField(std::string_view text, const std::optional<std::string>& placeholder) {
  const std::string_view trimmed = trimmedOfEdgeMarks(text);
  if (trimmed.empty()) return true;
  return placeholder && trimmed == *placeholder;
}

bool isEmptyForDictation(std::string_view value, const EmptyFieldReads& reads) {
  if (isEmptyField(value, std::nullopt)) return true;
  if (isEmptyField(value, reads.placeholder())) return true;
  if (utf16Length(value) >= kHintLimit) return false;
  const auto application = reads.applicationIdentifier();
  if (!application || !hostsChatInput(*application)) return false;
  const auto classes = reads.classList();
  if (!classes) return false;
  const std::string& prefix = voiceSubmitRules().chatInputClassPrefix;
  if (std::any_of(classes->begin(), classes->end(), [&](const std::string& name) { return name.starts_with(prefix); })) {
    return isEmptyField(value, "⌘ Esc to focus or unfocus Claude");
  }
  if (contains(*classes, "tiptap") || contains(*classes, "ProseMirror")) return isEmptyField(value, "Do anything");
  return false;
}

}  // namespace zandurex
