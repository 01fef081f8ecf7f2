#pragma once

#include <string>

namespace zandurex::KeyboardReportDraft {

// The last correction, shown in a keyboard report as typed → became.
struct Fix {
  std::string typed;
  std::string became;

  friend bool operator==(const Fix&, const Fix&) = default;
};

// The last sentence of the text: its last non-empty line from the last
// ".", "!", "?" or "…" that white space follows, trimmed of blanks; empty when
// there is none. UTF-8 in and out.
std::string lastSentence(const std::string& text);

}  // namespace zandurex::KeyboardReportDraft
