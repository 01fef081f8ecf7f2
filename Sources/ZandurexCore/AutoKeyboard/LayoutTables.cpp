#include "AutoKeyboard/LayoutTables.h"

#include <algorithm>

namespace zandurex {

const LayoutFixLayout* LayoutTables::layout(const std::optional<std::string>& id) const {
  if (!id) return nullptr;
  const auto found = std::find_if(layouts.begin(), layouts.end(), [&](const auto& layout) { return layout.id == *id; });
  return found == layouts.end() ? nullptr : &*found;
}

std::optional<std::string> LayoutTables::character(const std::string& key, const std::optional<std::string>& id) const {
  const auto* found = layout(id);
  if (found == nullptr) return std::nullopt;
  const auto entry = found->table.find(key);
  if (entry == found->table.end()) return std::nullopt;
  return entry->second;
}

bool LayoutTables::prints(std::uint16_t code, const std::optional<std::string>& id) const {
  const auto* found = layout(id);
  return found != nullptr && found->table.contains(std::to_string(code));
}

bool LayoutTables::isCyrillic(const std::optional<std::string>& id) const {
  const auto* found = layout(id);
  if (found == nullptr) return false;
  const auto language = found->language.substr(0, found->language.find('-'));
  return language == "ru" || language == "uk";
}

}  // namespace zandurex
