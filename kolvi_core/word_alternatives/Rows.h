#pragma once
// Request pieces that merge and check share: the engines, the language check
// and the rows as shown.
#include <cstdint>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::word_alternatives {

// The engines, as a set kept in this order: "marian", then "apple".
enum Source : std::uint8_t { kMarian = 1, kApple = 2 };
using Sources = std::uint8_t;

// The source named by a JSON value; refuses anything else.
Source read_source(const Json& value);
Json sources_json(Sources sources);
int source_count(Sources sources);

// A language code the script rule accepts; refuses any other member.
std::string read_language(const Json& object, std::string_view key);

struct Row {
  std::string text;
  Sources sources = 0;
  bool isCopy = false;
};
Row read_row(const Json& value);
Json row_json(const Row& row);

}  // namespace kolvi::word_alternatives
