#include "text/VoiceCommands.h"

#include "text/UnicodeText.h"

namespace kolvi::text {

std::optional<EditKind> edit_kind(const VoiceCommand& command) {
  const auto phrase = lowercase(command.spoken);
  if (phrase == "удалить слово") return EditKind::DeleteWord;
  if (phrase == "удалить предложение") return EditKind::DeleteSentence;
  if (phrase == "удалить все" || phrase == "удалить всё") return EditKind::DeleteAll;
  return std::nullopt;
}

InsertionKind insertion_kind(const VoiceCommand& command) {
  if (command.insertion.find('\n') != std::string::npos) return InsertionKind::LineBreak;
  if (command.insertion == "\u2014") return InsertionKind::Dash;
  return InsertionKind::Plain;
}

bool is_ambiguous(const VoiceCommand& command) {
  const auto phrase = lowercase(command.spoken);
  return phrase == "точка" || phrase == "разделитель";
}

const std::vector<VoiceCommand>& default_commands() {
  static const std::vector<VoiceCommand> table = {
      {"точка с запятой", ";"},
      {"восклицательный знак", "!"},
      {"вопросительный знак", "?"},
      {"знак вопроса", "?"},
      {"знак восклицания", "!"},
      {"новая строка", "\n"},
      {"с новой строки", "\n"},
      {"с красной строки", "\n\n"},
      {"новый абзац", "\n\n"},
      {"двоеточие", ":"},
      {"запятая", ","},
      {"тире", "\u2014"},
      {"точка", "."},
      {"перевод строки", "\n"},
      {"красная строка", "\n\n"},
      {"абзац", "\n\n"},
      {"разделитель", "\n\n---\n\n"},
      {"удалить слово", ""},
      {"удалить предложение", ""},
      {"удалить все", ""},
      {"удалить всё", ""},
  };
  return table;
}

std::vector<VoiceCommand> parse_commands(const Json& value) {
  if (!value.is_array()) throw RequestRefused{};
  std::vector<VoiceCommand> commands;
  commands.reserve(value.size());
  for (const auto& element : value) {
    if (!element.is_object()) throw RequestRefused{};
    const auto spoken = element.find("spoken");
    const auto insertion = element.find("insertion");
    const auto enabled = element.find("enabled");
    if (spoken == element.end() || !spoken->is_string() || insertion == element.end() ||
        !insertion->is_string() || enabled == element.end() || !enabled->is_boolean()) {
      throw RequestRefused{};
    }
    commands.push_back({spoken->get<std::string>(), insertion->get<std::string>(), enabled->get<bool>()});
  }
  return commands;
}

}  // namespace kolvi::text
