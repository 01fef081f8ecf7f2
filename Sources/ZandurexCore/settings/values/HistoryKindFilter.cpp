#include "settings/values/HistoryKindFilter.h"

#include <array>

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 3> kKindNames = {"meeting", "dictation", "subtitles"};

}  // namespace

std::string HistoryKindFilter::storageKey() const {
  return only ? std::string(kKindNames[static_cast<std::size_t>(*only)]) : "all";
}

HistoryKindFilter HistoryKindFilter::fromStorageKey(std::string_view key) {
  if (key == "secretary") return {HistoryItemKind::dictation};
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == key) return {static_cast<HistoryItemKind>(i)};
  }
  return all();
}

}  // namespace zandurex
