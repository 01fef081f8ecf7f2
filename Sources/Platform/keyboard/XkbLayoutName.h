#pragma once

#include <string>
#include <vector>

namespace zandurex {

// One XKB group as the rules name it: the layout ("us", "ru", "ua") and its
// variant ("" for the plain one).
struct XkbLayoutName {
  std::string layout;
  std::string variant;

  // "xkb:layout" or "xkb:layout(variant)": the layout's identifier in the
  // corrector and its settings.
  std::string id() const;
  // The language the layout is written in ("ua" is "uk", "us" is "en"); a
  // layout this table does not know keeps its own name, so that it never
  // passes for a language it is not.
  std::string language() const;

  // The groups named by the rules' comma-separated layout and variant lists.
  static std::vector<XkbLayoutName> fromRules(const std::string& layouts, const std::string& variants);

  friend bool operator==(const XkbLayoutName&, const XkbLayoutName&) = default;
};

}  // namespace zandurex
