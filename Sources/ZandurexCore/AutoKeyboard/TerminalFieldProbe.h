#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zandurex {

// The evidence that a focused field is the hidden text area of an editor's
// integrated terminal: its DOM class list and its non-empty description and
// title, in that order.
struct TerminalFieldProbe {
  std::optional<std::vector<std::string>> classList;
  std::vector<std::string> labels;

  // No class list and no labels: the field could not be read.
  static TerminalFieldProbe unreadable() { return {}; }

  // A label that starts with a terminal word ("terminal", "terminale",
  // "терминал", "термінал", any case) followed by nothing or a non-letter.
  bool labelMatches() const;
  // The class list holds "xterm-helper-textarea", or a label matches.
  bool showsTerminal() const;
  // For the journal: whether each rule matched and at most a known label
  // word, never the rest of the labels (terminal titles are the user's).
  std::string logSummary() const;

  friend bool operator==(const TerminalFieldProbe&, const TerminalFieldProbe&) = default;
};

// The editors whose integrated terminal the corrector serves from the keys it
// recorded: their macOS bundle identifiers and Linux desktop ids.
bool isTerminalFallbackApplication(const std::string& identifier);

}  // namespace zandurex
