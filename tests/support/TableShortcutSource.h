#pragma once
// A desktop whose shortcuts can be switched, unlike this one's: a table the
// test owns and reads back.
#include <cstdint>
#include <map>
#include <vector>

#include "hotkeys/SystemShortcutSource.h"

namespace zandurex::test {

class TableShortcutSource final : public SystemShortcutSource {
 public:
  explicit TableShortcutSource(std::map<std::int64_t, SystemShortcut>& table) : table_(table) {}
  std::vector<SystemShortcut> shortcuts() const override {
    std::vector<SystemShortcut> listed;
    for (const auto& [id, shortcut] : table_) listed.push_back(shortcut);
    return listed;
  }
  void setEnabled(std::int64_t id, bool enabled) override { table_.at(id).isEnabled = enabled; }

 private:
  std::map<std::int64_t, SystemShortcut>& table_;
};

}  // namespace zandurex::test
