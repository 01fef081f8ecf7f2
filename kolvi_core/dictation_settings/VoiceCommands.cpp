#include "dictation_settings/VoiceCommands.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kolvi::dictation_settings {

namespace {

struct BuiltIn {
  const char* spoken;
  const char* insertion;
};

constexpr BuiltIn kBuiltIn[] = {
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
    {"тире", "—"},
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

std::string lowered(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

}  // namespace

const Json& default_voice_commands() {
  static const Json commands = [] {
    Json list = Json::array();
    for (const auto& command : kBuiltIn) {
      list.push_back(Json{{"spoken", command.spoken}, {"insertion", command.insertion}, {"enabled", true}});
    }
    return list;
  }();
  return commands;
}

std::optional<Json> parse_voice_commands(const Json* value) {
  if (value == nullptr || !value->is_array()) return std::nullopt;
  Json commands = Json::array();
  for (const auto& element : *value) {
    if (!element.is_object()) return std::nullopt;
    const auto spoken = element.find("spoken");
    const auto insertion = element.find("insertion");
    const auto enabled = element.find("enabled");
    if (spoken == element.end() || !spoken->is_string() || insertion == element.end() || !insertion->is_string() ||
        enabled == element.end() || !enabled->is_boolean()) {
      return std::nullopt;
    }
    commands.push_back(Json{{"spoken", *spoken}, {"insertion", *insertion}, {"enabled", *enabled}});
  }
  return commands;
}

Json merge_default_voice_commands(Json commands) {
  if (commands.empty()) return commands;
  std::vector<std::string> present;
  present.reserve(commands.size());
  for (const auto& command : commands) present.push_back(lowered(command.at("spoken").get<std::string>()));
  for (const auto& builtIn : default_voice_commands()) {
    if (std::find(present.begin(), present.end(), lowered(builtIn.at("spoken").get<std::string>())) == present.end()) {
      commands.push_back(builtIn);
    }
  }
  return commands;
}

}  // namespace kolvi::dictation_settings
