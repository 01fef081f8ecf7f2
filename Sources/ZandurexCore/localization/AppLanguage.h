#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// An interface language of the application. A plain value.
class AppLanguage {
 public:
  // In the order of every language menu.
  enum class Code { uk, en, ru, de, es, fr, it };

  constexpr AppLanguage(Code code) : code_(code) {}

  static const std::array<AppLanguage, 7>& allCases();
  static constexpr AppLanguage fallback() { return Code::en; }
  // Exactly the seven lower-case codes, without region.
  static std::optional<AppLanguage> fromRawValue(std::string_view code);

  Code code() const { return code_; }
  std::string_view rawValue() const;
  // The language's name in itself, as the language menus show it.
  std::string_view nativeName() const;
  // The code the service expects for this interface language.
  std::optional<std::string> serverLocale() const { return std::string(rawValue()); }
  // Ukrainian, English and Russian keep the first-run defaults of earlier
  // versions; the other languages seed their own.
  bool usesLegacyFirstRunDefaults() const;

  // The interface language for the system's preferred language tags (most
  // preferred first) and the user's override, as the core's rule picks it.
  // Main thread or any other: the core call is synchronous and stateless.
  static AppLanguage resolve(const std::vector<std::string>& preferred, std::optional<AppLanguage> override);

  friend bool operator==(AppLanguage, AppLanguage) = default;

 private:
  Code code_;
};

}  // namespace zandurex
