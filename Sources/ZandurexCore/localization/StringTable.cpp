#include "localization/StringTable.h"

#include "bridge/Utf8Repair.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      result += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case 'n': result += '\n'; break;
      case 't': result += '\t'; break;
      case 's': result += ' '; break;
      case '\\': result += '\\'; break;
      default: return std::nullopt;
    }
  }
  return result;
}

}  // namespace

std::optional<StringTable::Texts> StringTable::parse(std::string_view table) {
  if (repairedUtf8(table) != table) return std::nullopt;
  Texts texts;
  while (!table.empty()) {
    const auto end = table.find('\n');
    auto line = table.substr(0, end);
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto content = trimmed(line);
    if (content.empty() || content.starts_with('#')) continue;
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto key = trimmed(content.substr(0, equals));
    auto text = unescaped(trimmed(content.substr(equals + 1)));
    if (key.empty() || key.find_first_of(" \t") != std::string_view::npos || !text) return std::nullopt;
    if (!texts.emplace(std::string(key), std::move(*text)).second) return std::nullopt;
  }
  return texts;
}

StringTable::Texts StringTable::load(const ResourceBundle& bundle, AppLanguage language) {
  const auto path = "strings/" + std::string(language.rawValue()) + ".txt";
  const auto table = bundle.contents(path);
  if (!table) return {};
  auto texts = parse(*table);
  if (!texts) {
    SystemLog::write("localization", LogLevel::error, "локализация: таблица " + path + " повреждена, не прочитана");
    return {};
  }
  return std::move(*texts);
}

}  // namespace zandurex
