#pragma once
// Lays out one credit paragraph (Markdown, one line) for the credits view: a
// bold title, body sentences as plain or "label: value" lines, and the closing
// non-affiliation sentence as a footnote.
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::credit_layout {

struct Line {
  bool labeled = false;
  std::string text;   // plain: the whole line; labeled: the label
  std::string value;  // labeled only
};

struct LaidOut {
  std::string title;
  std::vector<Line> lines;
  std::optional<std::string> footnote;
};

LaidOut lay_out(std::string_view markdown);

// {"footnote", "lines", "title"} for the request's "markdown".
Json layout(const Json& request);

}  // namespace kolvi::credit_layout
