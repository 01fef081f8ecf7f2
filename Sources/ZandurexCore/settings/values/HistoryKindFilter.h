#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// The kind of a transcript history record.
enum class HistoryItemKind { meeting, dictation, subtitles };

// Which records the history window lists: all, or only one kind.
struct HistoryKindFilter {
  std::optional<HistoryItemKind> only;  // none: all records

  static HistoryKindFilter all() { return {}; }

  // "all", or the kind's name.
  std::string storageKey() const;
  // The kind names give that kind, "secretary" (an earlier name) dictations,
  // anything else all records.
  static HistoryKindFilter fromStorageKey(std::string_view key);

  friend bool operator==(const HistoryKindFilter&, const HistoryKindFilter&) = default;
};

}  // namespace zandurex
