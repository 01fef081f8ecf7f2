#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AutoKeyboard/AbbreviationEdits.h"
#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// The core's verdict on an abbreviation the user wants to add or change:
// accepted with the word to store (trimmed, in capitals), or refused with a
// reason. `clash` and `word` name the other layout's language and what the
// same keys read there, when the core gave them.
struct AbbreviationCheck {
  enum class Reason { form, duplicate, clash, word };

  std::optional<std::string> word;  // present exactly when accepted
  Reason reason = Reason::form;     // refused only
  std::optional<std::string> language;
  std::optional<std::string> reading;

  static AbbreviationCheck ok(std::string word) { return {std::move(word), Reason::form, {}, {}}; }
  static AbbreviationCheck refused(Reason reason, std::optional<std::string> language = {},
                                   std::optional<std::string> reading = {}) {
    return {std::nullopt, reason, std::move(language), std::move(reading)};
  }
  bool isOk() const { return word.has_value(); }

  friend bool operator==(const AbbreviationCheck&, const AbbreviationCheck&) = default;
};

std::string_view rawValue(AbbreviationCheck::Reason reason);
std::optional<AbbreviationCheck::Reason> abbreviationReasonNamed(std::string_view raw);

// The built-in capital abbreviations and the check of the user's own, asked
// of the core. Stateless; runs on the caller's thread; never throws.
class LayoutFixAbbreviations {
 public:
  LayoutFixAbbreviations() = delete;

  // The built-in list of each language, sorted by bytes; an empty list for
  // each of "en", "ru", "uk" when the core's answer is missing or unreadable.
  static std::map<std::string, std::vector<std::string>> builtInLists();

  // `replacing` is the abbreviation being changed. A refused call or an
  // unreadable answer is refused with `form`.
  static AbbreviationCheck check(const std::string& language, const std::string& word,
                                 const std::vector<LayoutFixLayout>& layouts, const AbbreviationEdits& edits,
                                 const std::optional<std::string>& replacing);
};

}  // namespace zandurex
