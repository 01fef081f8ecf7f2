#include "hover_translation_refiner/ScriptRules.h"

#include <span>
#include <cstdint>
#include <string>

#include "json/Fields.h"

namespace kolvi::hover_translation_refiner {

namespace {

struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range kLatin[] = {{0x0041, 0x024F}, {0x1D00, 0x1DBF}, {0x1E00, 0x1EFF}, {0x2C60, 0x2C7F},
                            {0xA720, 0xA7FF}, {0xAB30, 0xAB6F}, {0xFB00, 0xFB06}, {0xFF21, 0xFF5A}};
constexpr Range kCyrillic[] = {{0x0400, 0x052F}, {0x1C80, 0x1C8F}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F}, {0xFE2E, 0xFE2F}};
constexpr Range kDevanagari[] = {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}, {0x11B00, 0x11B5F}};
constexpr Range kKana[] = {{0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0xFF66, 0xFF9D}, {0x1B000, 0x1B16F}};
constexpr Range kHangul[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF}};
constexpr Range kHan[] = {{0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x2EBEF}, {0x30000, 0x323AF}};

struct Script {
  std::string_view name;
  std::span<const Range> ranges;
};

// Tested in this order; the first script with a matching range wins.
constexpr Script kScripts[] = {{"latin", kLatin},       {"cyrillic", kCyrillic}, {"devanagari", kDevanagari},
                               {"kana", kKana},         {"hangul", kHangul},     {"han", kHan}};

enum class Evidence { None, NoTraditional, NoSimplified };

using Names = std::span<const std::string_view>;
constexpr std::string_view kLatinScript[] = {"latin"};
constexpr std::string_view kCyrillicScript[] = {"cyrillic"};
constexpr std::string_view kDevanagariScript[] = {"devanagari"};
constexpr std::string_view kHanScript[] = {"han"};
constexpr std::string_view kHangulScript[] = {"hangul"};
constexpr std::string_view kJapaneseScripts[] = {"kana", "han"};
constexpr std::string_view kKoreanScripts[] = {"hangul", "han"};

struct Target {
  std::string_view code;
  Names allowed;   // every script present must be one of these
  Names required;  // and these together must hold a letter
  Evidence evidence;
};

constexpr Target kTargets[] = {
    {"en", kLatinScript, kLatinScript, Evidence::None},
    {"de", kLatinScript, kLatinScript, Evidence::None},
    {"es", kLatinScript, kLatinScript, Evidence::None},
    {"fr", kLatinScript, kLatinScript, Evidence::None},
    {"it", kLatinScript, kLatinScript, Evidence::None},
    {"nl", kLatinScript, kLatinScript, Evidence::None},
    {"pl", kLatinScript, kLatinScript, Evidence::None},
    {"pt", kLatinScript, kLatinScript, Evidence::None},
    {"hr", kLatinScript, kLatinScript, Evidence::None},
    {"sk", kLatinScript, kLatinScript, Evidence::None},
    {"ro", kLatinScript, kLatinScript, Evidence::None},
    {"sr-Latn", kLatinScript, kLatinScript, Evidence::None},
    {"ru", kCyrillicScript, kCyrillicScript, Evidence::None},
    {"uk", kCyrillicScript, kCyrillicScript, Evidence::None},
    {"bg", kCyrillicScript, kCyrillicScript, Evidence::None},
    {"sr-Cyrl", kCyrillicScript, kCyrillicScript, Evidence::None},
    {"hi", kDevanagariScript, kDevanagariScript, Evidence::None},
    {"ja", kJapaneseScripts, kJapaneseScripts, Evidence::None},
    {"ko", kKoreanScripts, kHangulScript, Evidence::None},
    {"zh-Hans", kHanScript, kHanScript, Evidence::NoTraditional},
    {"zh-Hant", kHanScript, kHanScript, Evidence::NoSimplified},
};

// A whole-number count; anything else counts as 0. Counts are letters of a
// text, so they are summed as wide signed integers and cannot overflow.
__int128 count_of(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return 0;
}

bool contains(Names names, std::string_view name) {
  for (const auto n : names) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace

std::string_view script_of(char32_t c) {
  for (const auto& script : kScripts) {
    for (const auto range : script.ranges) {
      if (c >= range.first && c <= range.last) return script.name;
    }
  }
  return "other";
}

Json script_matches(const Json& request) {
  const Json& object = json::require_object(request);
  const Json* counts = json::member(object, "counts");
  if (counts == nullptr || !counts->is_object()) throw RequestRefused{};
  const auto code = json::require_string(object, "target");
  const Target* target = nullptr;
  for (const auto& t : kTargets) {
    if (t.code == code) target = &t;
  }
  if (target == nullptr) throw RequestRefused{};

  __int128 total = 0;
  __int128 required = 0;
  bool allScriptsAllowed = true;
  for (const auto& [script, value] : counts->items()) {
    total += count_of(value);
    if (contains(target->required, script)) required += count_of(value);
    allScriptsAllowed = allScriptsAllowed && contains(target->allowed, script);
  }
  if (total == 0) return Json{{"matches", true}};

  bool evidence = true;
  if (target->evidence == Evidence::NoTraditional) evidence = json::lenient_flag(object, "hasNoTraditionalEvidence");
  if (target->evidence == Evidence::NoSimplified) evidence = json::lenient_flag(object, "hasNoSimplifiedEvidence");
  return Json{{"matches", allScriptsAllowed && required > 0 && evidence}};
}

}  // namespace kolvi::hover_translation_refiner
