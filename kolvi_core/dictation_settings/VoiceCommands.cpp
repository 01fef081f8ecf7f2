#include "dictation_settings/VoiceCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/UnicodeText.h"
#include "text/VoiceCommands.h"

namespace kolvi::dictation_settings {

const Json& default_voice_commands() {
  static const Json commands = [] {
    Json list = Json::array();
    for (const auto& command : text::default_commands()) {
      list.push_back(Json{{"spoken", command.spoken}, {"insertion", command.insertion}, {"enabled", command.enabled}});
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
  for (const auto& command : commands) present.push_back(text::lowercase(command.at("spoken").get<std::string>()));
  for (const auto& builtIn : default_voice_commands()) {
    if (std::find(present.begin(), present.end(), text::lowercase(builtIn.at("spoken").get<std::string>())) == present.end()) {
      commands.push_back(builtIn);
    }
  }
  return commands;
}

}  // namespace kolvi::dictation_settings
