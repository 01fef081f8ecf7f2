#include "hotkeys/ShortcutLabel.h"

#include <array>

#include "bridge/JSONValue.h"
#include "logging/SystemLog.h"

namespace zandurex {
namespace {

constexpr std::array<std::string_view, 7> partNames{"control", "option", "shift", "command",
                                                    "enter",   "escape", "space"};

}  // namespace

std::string_view ShortcutLabel::rawValue(Part part) { return partNames[static_cast<std::size_t>(part)]; }

std::optional<ShortcutLabel::Part> ShortcutLabel::named(std::string_view rawValue) {
  for (std::size_t index = 0; index < partNames.size(); ++index)
    if (partNames[index] == rawValue) return static_cast<Part>(index);
  return std::nullopt;
}

std::string ShortcutLabel::text(const std::vector<Part>& parts, Style style) {
  std::vector<std::string> names;
  for (const auto part : parts) names.emplace_back(rawValue(part));
  return text(names, style);
}

std::string ShortcutLabel::text(const std::vector<std::string>& parts, Style style, CoreFunction function) {
  JSONValue::Array keys(parts.begin(), parts.end());
  const JSONValue request = JSONValue::Object{
      {"keys", keys}, {"platform", "linux"}, {"style", style == Style::dense ? "dense" : "spelled"}};
  try {
    const auto answer = JSONValue::decode(CoreBridge::call(function, request.serialized()));
    if (auto label = answer.member("label"); label && label->string()) return *label->string();
  } catch (const std::exception&) {
    // Logged below with the request, which holds key names only.
  }
  SystemLog::write("hotkeys", LogLevel::error, "no shortcut label for " + request.serialized());
  return {};
}

}  // namespace zandurex
