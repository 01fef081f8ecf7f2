#include "shortcut_label/ShortcutLabel.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "hotkey_bindings/SystemDefaults.h"
#include "json/Fields.h"

namespace kolvi::shortcut_label {

namespace {

struct Platform {
  std::string_view name;
  std::string_view denseSeparator;
  std::string_view spelledSeparator;
};

constexpr std::array<Platform, 3> kPlatforms = {{{"mac", "", " + "}, {"windows", "+", " + "}, {"linux", "+", " + "}}};

struct Part {
  std::string_view name;
  std::array<std::string_view, kPlatforms.size()> texts;  // empty: no text there
};

// Linux writes Command as Super so that it never reads like Control.
constexpr std::array<Part, 8> kParts = {{
    {"control", {"⌃", "Ctrl", "Ctrl"}},
    {"option", {"⌥", "Alt", "Alt"}},
    {"shift", {"⇧", "Shift", "Shift"}},
    {"command", {"⌘", "Ctrl", "Super"}},
    {"win", {"", "Win", ""}},
    {"enter", {"⏎", "Enter", "Enter"}},
    {"escape", {"Esc", "Esc", "Esc"}},
    {"space", {"Space", "Space", "Space"}},
}};

// Written first, in this order; "key" has no text anywhere.
constexpr std::array<std::string_view, 6> kModifierNames = {"control", "option", "shift", "command", "win", "key"};
constexpr std::array<std::string_view, 3> kNamedKeys = {"enter", "escape", "space"};
constexpr int kHighestFunctionKey = 24;

std::optional<std::size_t> platform_index(std::string_view platform) {
  for (std::size_t i = 0; i < kPlatforms.size(); ++i) {
    if (kPlatforms[i].name == platform) return i;
  }
  return std::nullopt;
}

// "f1" to "f24", an optional "+" after the "f", no leading zero.
std::optional<std::string> function_key(std::string_view part) {
  if (part.size() < 2 || part.front() != 'f') return std::nullopt;
  auto digits = part.substr(part[1] == '+' ? 2 : 1);
  if (digits.empty() || digits.size() > 2 || digits.front() == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int number = std::stoi(std::string(digits));
  if (number > kHighestFunctionKey) return std::nullopt;
  std::string text(1, 'F');
  text.append(digits);
  return text;
}

// One letter or digit of any script, fully upper-cased.
std::optional<std::string> single_character(std::string_view part) {
  const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(part.data(), static_cast<int32_t>(part.size())));
  if (text.countChar32() != 1 || !u_isalnum(text.char32At(0))) return std::nullopt;
  std::string upper;
  icu::UnicodeString(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
  return upper;
}

std::string key_text(std::string_view part, std::string_view platform) {
  if (const auto text = label(part, platform)) return std::string(*text);
  if (auto text = function_key(part)) return *text;
  if (auto text = single_character(part)) return *text;
  throw RequestRefused{};
}

Json modifiers_of(std::size_t platform) {
  Json names = Json::array();
  for (const auto modifier : kModifierNames) {
    if (label(modifier, kPlatforms[platform].name)) names.push_back(modifier);
  }
  return names;
}

}  // namespace

std::optional<std::string_view> label(std::string_view part, std::string_view platform) {
  const auto index = platform_index(platform);
  const auto found = std::find_if(kParts.begin(), kParts.end(), [&](const Part& p) { return p.name == part; });
  if (!index || found == kParts.end() || found->texts[*index].empty()) return std::nullopt;
  return found->texts[*index];
}

Json shortcut_label(const Json& request) {
  const Json& object = json::require_object(request);
  const auto keys = json::optional_string_array(object, "keys");
  const auto platformName = json::require_string(object, "platform");
  const auto style = json::optional_string(object, "style").value_or("dense");
  const auto platform = platform_index(platformName);
  if (!keys || keys->empty() || !platform || (style != "dense" && style != "spelled")) throw RequestRefused{};

  std::vector<std::string> texts;
  for (const auto modifier : kModifierNames) {
    if (std::find(keys->begin(), keys->end(), modifier) == keys->end()) continue;
    const auto text = label(modifier, platformName);
    if (!text) throw RequestRefused{};
    texts.emplace_back(*text);
  }
  for (const auto& part : *keys) {
    if (std::find(kModifierNames.begin(), kModifierNames.end(), part) == kModifierNames.end()) {
      texts.push_back(key_text(part, platformName));
    }
  }

  const auto separator = style == "dense" ? kPlatforms[*platform].denseSeparator : kPlatforms[*platform].spelledSeparator;
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += texts[i];
  }
  return Json{{"label", joined}};
}

Json shortcut_parts() {
  Json keys = Json::array();
  for (const auto name : kNamedKeys) keys.push_back(name);
  for (int number = 1; number <= kHighestFunctionKey; ++number) keys.push_back(std::string(1, 'f').append(std::to_string(number)));

  Json perPlatform = Json::object();
  for (std::size_t i = 0; i < kPlatforms.size(); ++i) perPlatform[kPlatforms[i].name] = modifiers_of(i);
  // The modifiers every platform can write.
  Json common = Json::array();
  for (const auto& modifier : perPlatform["mac"]) {
    const bool everywhere = std::all_of(perPlatform.begin(), perPlatform.end(), [&](const Json& list) {
      return std::find(list.begin(), list.end(), modifier) != list.end();
    });
    if (everywhere) common.push_back(modifier);
  }
  return Json{{"keys", std::move(keys)}, {"modifiers", std::move(common)}, {"platformModifiers", std::move(perPlatform)}};
}

Json key_systems() {
  Json names = Json::array();
  for (const auto name : hotkey_bindings::kKeyNames) names.push_back(name);
  Json systems = Json::array();
  for (const auto system : hotkey_bindings::kSystems) systems.push_back(system);
  return Json{{"keyNames", std::move(names)}, {"systems", std::move(systems)}};
}

}  // namespace kolvi::shortcut_label
