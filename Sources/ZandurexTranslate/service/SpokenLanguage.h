#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/values/TranslationTarget.h"

namespace zandurex {

// The language a text is written in, among the allowed ones (any when none
// are given), with the previous language as a hint. Nothing for texts under
// 10 characters or when undecided; until the detector arrives, always
// nothing.
class SpokenLanguage {
 public:
  SpokenLanguage() = delete;
  static std::optional<std::string> detect(const std::string& text, const std::vector<TranslationTarget>& allowed,
                                           const std::optional<std::string>& hint);
};

}  // namespace zandurex
