#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// Whether a field whose value is `text` is empty: line breaks and "⏎" at
// either end do not count, and a value that is just the placeholder is empty
// too.
bool isEmptyField(std::string_view text, const std::optional<std::string>& placeholder);

// What the emptiness of a field for dictation may read of it, each read only
// when needed; an unreadable answer is none.
struct EmptyFieldReads {
  std::function<std::optional<std::string>()> placeholder;
  std::function<std::optional<std::string>()> applicationIdentifier;
  std::function<std::optional<std::vector<std::string>>()> classList;
};

// Whether the field counts as empty for a dictation: empty by isEmptyField,
// with or without its placeholder, or in a chat application one of the chat
// editors that report their fixed hint text as their value.
bool isEmptyForDictation(std::string_view value, const EmptyFieldReads& reads);

}  // namespace zandurex
