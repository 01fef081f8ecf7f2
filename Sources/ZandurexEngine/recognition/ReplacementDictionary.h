#pragma once
// The user's replacement dictionary as recognition results use it: the core
// library rewrites a text and moves the bounds of its segments along.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zandurex {

struct ReplacementEntry {
  std::string heard;  // as recognised
  std::string write;  // what to write instead
};

// A segment's place in the corrected text, in user-perceived characters.
struct RebuiltBounds {
  std::int64_t index = 0;  // of the source segment
  std::string text;
  std::int64_t textStart = 0;
  std::int64_t textLength = 0;
  bool operator==(const RebuiltBounds&) const = default;
};

struct RebuiltText {
  std::string corrected;
  std::vector<RebuiltBounds> segments;
};

// Immutable; any thread.
class ReplacementDictionary {
 public:
  explicit ReplacementDictionary(std::vector<ReplacementEntry> entries = {});

  const std::vector<ReplacementEntry>& entries() const { return entries_; }

  // Takes the text and its segments' (textStart, textLength) pairs in
  // user-perceived characters. None when the core refuses the request (the
  // refusal is counted at the core's door, not thrown).
  std::optional<RebuiltText> rebuildingBounds(const std::string& text,
                                              const std::vector<std::pair<std::int64_t, std::int64_t>>& segments) const;

 private:
  std::vector<ReplacementEntry> entries_;
};

}  // namespace zandurex
