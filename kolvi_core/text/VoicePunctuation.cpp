#include "text/VoicePunctuation.h"

#include <optional>

#include "json/Fields.h"
#include "text/UnicodeText.h"
#include "text/VoiceEdits.h"
#include "text/VoiceMarks.h"
#include "text/WordStart.h"

namespace kolvi::text {

namespace {

bool is_joining_dash(char32_t c) { return c == U'-' || c == 0x2013 || c == 0x2014; }

struct Insertion {
  std::u32string phrase;  // lower-case keys
  std::u32string text;
  InsertionKind kind;
  bool ambiguous;
};

// A command list ready to run: phrases as lower-case keys, sorted by role.
struct PreparedCommands {
  std::vector<std::u32string> phrases;  // every enabled command, edits included
  std::vector<Insertion> insertions;
  std::vector<VoiceEdit> edits;
};

PreparedCommands prepare(const std::vector<VoiceCommand>& commands) {
  PreparedCommands prepared;
  for (const auto& command : commands) {
    if (!command.enabled) continue;
    auto phrase = lowercase_keys(to_code_points(command.spoken));
    prepared.phrases.push_back(phrase);
    if (const auto kind = edit_kind(command)) {
      prepared.edits.push_back({std::move(phrase), *kind});
    } else if (!phrase.empty()) {
      prepared.insertions.push_back(
          {std::move(phrase), to_code_points(command.insertion), insertion_kind(command), is_ambiguous(command)});
    }
  }
  return prepared;
}

const PreparedCommands& prepared_defaults() {
  static const PreparedCommands prepared = prepare(default_commands());
  return prepared;
}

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

// One command's pass; nothing when its phrase never stands in the text.
std::optional<std::u32string> insert(const KeyedText& keyed, const Insertion& command,
                                     const std::vector<std::u32string>& phrases) {
  const std::u32string_view text = keyed.text();
  std::size_t at = keyed.find_word(0, command.phrase);
  if (at == std::u32string_view::npos) return std::nullopt;

  std::u32string output;
  output.reserve(text.size() + command.text.size());
  std::size_t boundary = 0;  // marks before it were written by this pass
  std::size_t i = 0;
  for (; at != std::u32string_view::npos; at = keyed.find_word(i, command.phrase)) {
    output.append(text.substr(i, at - i));
    const std::size_t after = at + command.phrase.size();
    const auto mark = model_mark_before(output, boundary);
    if (command.ambiguous && !mark && reads_as_ordinary_word(keyed, after, phrases)) {
      output.append(text.substr(at, command.phrase.size()));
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
  output.append(text.substr(i));
  return output;
}

std::string apply_prepared(std::string_view text, const PreparedCommands& commands) {
  KeyedText current(to_code_points(text));
  for (const auto& insertion : commands.insertions) {
    if (auto next = insert(current, insertion, commands.phrases)) current = KeyedText(std::move(*next));
  }
  auto result = commands.edits.empty() ? current.text() : apply_edits(current, commands.edits, commands.phrases);
  auto written = to_utf8(result);
  return written == text ? written : to_utf8(tidy_marks(result));
}

}  // namespace

std::string apply_voice_commands(std::string_view text, const std::vector<VoiceCommand>& commands) {
  return apply_prepared(text, prepare(commands));
}

Json voice_punctuation_apply(const Json& request) {
  json::require_object(request);
  const auto text = json::require_string(request, "text");
  const Json* listed = json::member(request, "commands");
  const auto answer = listed == nullptr ? apply_prepared(text, prepared_defaults())
                                        : apply_voice_commands(text, parse_commands(*listed));
  return Json{{"text", answer}};
}

}  // namespace kolvi::text
