#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zandurex {

// Cuts a text into groups that each fit an output budget in tokens. Until
// the core's grouping rule is wired the whole text is one group.
class StyleGroups {
 public:
  StyleGroups() = delete;
  static std::vector<std::string> split(const std::string& text, std::size_t maxOutputTokens) {
    static_cast<void>(maxOutputTokens);
    return {text};
  }
};

// The text without trailing sign-offs in other languages. Until the core's
// rule is wired the text comes back unchanged.
inline std::string withoutForeignSignatures(const std::string& text) { return text; }

}  // namespace zandurex
