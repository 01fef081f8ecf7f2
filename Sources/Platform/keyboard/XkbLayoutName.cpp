#include "keyboard/XkbLayoutName.h"

#include <string_view>
#include <utility>

namespace zandurex {
namespace {

// XKB names layouts mostly by country; the language of each.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"us", "en"}, {"gb", "en"}, {"au", "en"}, {"ie", "en"}, {"ru", "ru"}, {"ua", "uk"}, {"by", "be"},
    {"de", "de"}, {"at", "de"}, {"ch", "de"}, {"fr", "fr"}, {"be", "fr"}, {"ca", "fr"}, {"es", "es"},
    {"latam", "es"}, {"it", "it"}, {"pt", "pt"}, {"br", "pt"}, {"pl", "pl"}, {"cz", "cs"}, {"sk", "sk"},
    {"se", "sv"}, {"no", "nb"}, {"dk", "da"}, {"fi", "fi"}, {"nl", "nl"}, {"tr", "tr"}, {"gr", "el"},
    {"il", "he"}, {"ara", "ar"}, {"kz", "kk"}, {"bg", "bg"}, {"rs", "sr"}, {"jp", "ja"}, {"kr", "ko"},
    {"cn", "zh"}, {"hu", "hu"}, {"ro", "ro"}, {"ee", "et"}, {"lv", "lv"}, {"lt", "lt"}, {"hr", "hr"},
    {"si", "sl"}, {"ge", "ka"}, {"am", "hy"},
};

std::vector<std::string> splitCommas(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto comma = list.find(',', start);
    parts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

std::string XkbLayoutName::id() const { return "xkb:" + layout + (variant.empty() ? "" : "(" + variant + ")"); }

std::string XkbLayoutName::language() const {
  for (const auto& [name, language] : kLanguages) {
    if (name == layout) return std::string(language);
  }
  return layout;
}

std::vector<XkbLayoutName> XkbLayoutName::fromRules(const std::string& layouts, const std::string& variants) {
  std::vector<XkbLayoutName> names;
  if (layouts.empty()) return names;
  const auto variantList = splitCommas(variants);
  const auto layoutList = splitCommas(layouts);
  for (std::size_t index = 0; index < layoutList.size(); ++index) {
    names.push_back({layoutList[index], index < variantList.size() ? variantList[index] : ""});
  }
  return names;
}

}  // namespace zandurex
