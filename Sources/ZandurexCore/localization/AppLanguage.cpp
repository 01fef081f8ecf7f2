#include "localization/AppLanguage.h"

#include "bridge/CoreBridge.h"
#include "bridge/Utf8Repair.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct LanguageTable {
  std::string_view code;
  std::string_view nativeName;
};

constexpr std::array<LanguageTable, 7> kLanguages = {{
    {"uk", "Українська"},
    {"en", "English"},
    {"ru", "Русский"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
}};

struct LanguageAnswer {
  std::string language;
};
ZANDUREX_JSON_RECORD(LanguageAnswer, language)

const LanguageTable& entry(AppLanguage::Code code) { return kLanguages[static_cast<std::size_t>(code)]; }

}  // namespace

const std::array<AppLanguage, 7>& AppLanguage::allCases() {
  static constexpr std::array<AppLanguage, 7> cases = {Code::uk, Code::en, Code::ru, Code::de,
                                                       Code::es, Code::fr, Code::it};
  return cases;
}

std::optional<AppLanguage> AppLanguage::fromRawValue(std::string_view code) {
  for (const auto language : allCases()) {
    if (language.rawValue() == code) return language;
  }
  return std::nullopt;
}

std::string_view AppLanguage::rawValue() const { return entry(code_).code; }

std::string_view AppLanguage::nativeName() const { return entry(code_).nativeName; }

bool AppLanguage::usesLegacyFirstRunDefaults() const {
  return code_ == Code::uk || code_ == Code::en || code_ == Code::ru;
}

AppLanguage AppLanguage::resolve(const std::vector<std::string>& preferred, std::optional<AppLanguage> override) {
  nlohmann::ordered_json request;
  // A tag that is not UTF-8 would make the whole request unsendable; repaired,
  // it simply matches no language.
  auto& tags = request["preferred"] = nlohmann::ordered_json::array();
  for (const auto& tag : preferred) tags.push_back(repairedUtf8(tag));
  if (override) request["chosen"] = override->rawValue();
  request["platform"] = "linux";
  try {
    const auto answer = CoreBridge::call<LanguageAnswer>(kolvi_interface_language, request);
    return fromRawValue(answer.language).value_or(fallback());
  } catch (const std::runtime_error&) {
    return fallback();  // never expected: the core refuses no well-formed request
  }
}

}  // namespace zandurex
