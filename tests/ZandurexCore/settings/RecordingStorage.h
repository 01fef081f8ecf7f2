#pragma once
// A storage in memory that records what the store does with it.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "settings/AppearanceStorage.h"

namespace zandurex::test {

class RecordingStorage final : public AppearanceStorage {
 public:
  std::optional<std::string> load(AppearanceSetting setting) override;
  void save(AppearanceSetting setting, std::string_view document) override;
  void keepUnreadable(AppearanceSetting setting, std::string_view document) override;

  // Stores a document without recording a save.
  void put(AppearanceSetting setting, std::string document);
  std::optional<std::string> stored(AppearanceSetting setting) const;

  // Saves of these settings are recorded but not kept, as a failed write.
  std::set<AppearanceSetting> losesWrites;

  std::vector<std::pair<AppearanceSetting, std::string>> saves;
  std::vector<std::pair<AppearanceSetting, std::string>> keptUnreadable;

  // The documents saved for one setting, in order.
  std::vector<std::string> savesOf(AppearanceSetting setting) const;

 private:
  std::map<AppearanceSetting, std::string> documents_;
};

}  // namespace zandurex::test
