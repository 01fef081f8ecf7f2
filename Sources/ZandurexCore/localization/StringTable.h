#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "localization/AppLanguage.h"
#include "localization/ResourceBundle.h"

namespace zandurex {

// The texts of one interface language by key. A table is the resource
// "strings/<code>.txt", UTF-8, one entry per line:
//
//   # a comment
//   menu.quit = Quit
//
// The key runs up to the first '=' and the text follows it, both without the
// spaces and tabs around them. In a text, \n, \t, \s (a space) and \\ stand
// for a line break, a tab, a space and a backslash.
class StringTable {
 public:
  StringTable() = delete;

  using Texts = std::map<std::string, std::string, std::less<>>;

  // Nothing when a line has no key or '=', a key repeats, an escape is
  // unknown or the text is not UTF-8: a damaged table is not half read.
  static std::optional<Texts> parse(std::string_view table);

  // The language's table from the bundle; empty when missing or damaged
  // (logged), so that lookups go on to the fallback.
  static Texts load(const ResourceBundle& bundle, AppLanguage language);
};

}  // namespace zandurex
