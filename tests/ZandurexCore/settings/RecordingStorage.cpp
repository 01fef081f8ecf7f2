#include "ZandurexCore/settings/RecordingStorage.h"

namespace zandurex::test {

std::optional<std::string> RecordingStorage::load(AppearanceSetting setting) { return stored(setting); }

void RecordingStorage::save(AppearanceSetting setting, std::string_view document) {
  saves.emplace_back(setting, std::string(document));
  if (!losesWrites.contains(setting)) documents_[setting] = std::string(document);
}

void RecordingStorage::keepUnreadable(AppearanceSetting setting, std::string_view document) {
  keptUnreadable.emplace_back(setting, std::string(document));
}

void RecordingStorage::put(AppearanceSetting setting, std::string document) {
  documents_[setting] = std::move(document);
}

std::optional<std::string> RecordingStorage::stored(AppearanceSetting setting) const {
  const auto found = documents_.find(setting);
  if (found == documents_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> RecordingStorage::savesOf(AppearanceSetting setting) const {
  std::vector<std::string> documents;
  for (const auto& [saved, document] : saves) {
    if (saved == setting) documents.push_back(document);
  }
  return documents;
}

}  // namespace zandurex::test
