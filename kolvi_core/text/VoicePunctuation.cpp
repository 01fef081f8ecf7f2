#include "text/VoicePunctuation.h"

#include "json/Fields.h"
#include "text/UnicodeText.h"
#include "text/VoiceEdits.h"
#include "text/VoiceMarks.h"
#include "text/WordStart.h"

namespace kolvi::text {

namespace {

bool is_joining_dash(char32_t c) { return c == U'-' || c == 0x2013 || c == 0x2014; }

struct Insertion {
  std::u32string phrase;
  std::u32string text;
  InsertionKind kind;
  bool ambiguous;
};

// A dash absorbs a hyphen the speaker said before it (with the white space
// between); otherwise the output stays as it was.
void absorb_dash_before(std::u32string& output) {
  std::size_t end = output.size();
  while (end > 0 && is_white_space(output[end - 1])) --end;
  if (end > 0 && is_joining_dash(output[end - 1])) output.resize(end - 1);
}

// Where the text goes on after the phrase ending at `i`.
std::size_t continue_after(std::u32string_view text, std::size_t i, InsertionKind kind) {
  if (kind == InsertionKind::Dash) {
    std::size_t next = i;
    while (next < text.size() && is_white_space(text[next])) ++next;
    return next < text.size() && is_joining_dash(text[next]) ? next + 1 : i;
  }
  if (i < text.size() && is_mark(text[i])) ++i;
  if (kind == InsertionKind::LineBreak && i < text.size() && is_blank(text[i])) ++i;
  return i;
}

std::u32string insert(std::u32string_view text, const Insertion& command,
                      const std::vector<std::u32string>& phrases) {
  std::u32string output;
  output.reserve(text.size() + command.text.size());
  std::size_t boundary = 0;  // marks before it were written by this pass
  for (std::size_t i = 0; i < text.size();) {
    if (!word_starts_at(text, i, command.phrase)) {
      output.push_back(text[i++]);
      continue;
    }
    const std::size_t after = i + command.phrase.size();
    const auto mark = model_mark_before(output, boundary);
    if (command.ambiguous && !mark && reads_as_ordinary_word(text, after, phrases)) {
      output.append(text.substr(i, command.phrase.size()));
      i = after;
      continue;
    }
    if (mark && (command.kind != InsertionKind::LineBreak || output[*mark] == U',')) output.erase(*mark, 1);
    if (command.kind == InsertionKind::Dash) {
      absorb_dash_before(output);
    } else if (!output.empty() && is_blank(output.back())) {
      output.pop_back();
    }
    i = continue_after(text, after, command.kind);
    output += command.text;
    boundary = output.size();
  }
  return output;
}

}  // namespace

std::string apply_voice_commands(std::string_view text, const std::vector<VoiceCommand>& commands) {
  std::vector<std::u32string> phrases;
  std::vector<VoiceEdit> edits;
  std::vector<Insertion> insertions;
  for (const auto& command : commands) {
    if (!command.enabled) continue;
    auto phrase = to_code_points(command.spoken);
    phrases.push_back(phrase);
    if (const auto kind = edit_kind(command)) {
      edits.push_back({std::move(phrase), *kind});
    } else if (!phrase.empty()) {
      insertions.push_back(
          {std::move(phrase), to_code_points(command.insertion), insertion_kind(command), is_ambiguous(command)});
    }
  }

  auto current = to_code_points(text);
  for (const auto& insertion : insertions) current = insert(current, insertion, phrases);
  if (!edits.empty()) current = apply_edits(current, edits, phrases);
  auto result = to_utf8(current);
  return result == text ? result : to_utf8(tidy_marks(current));
}

Json voice_punctuation_apply(const Json& request) {
  json::require_object(request);
  const auto text = json::require_string(request, "text");
  const Json* listed = json::member(request, "commands");
  const auto answer = listed == nullptr ? apply_voice_commands(text, default_commands())
                                        : apply_voice_commands(text, parse_commands(*listed));
  return Json{{"text", answer}};
}

}  // namespace kolvi::text
