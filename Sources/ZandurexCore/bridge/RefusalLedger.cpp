#include "bridge/RefusalLedger.h"

namespace zandurex {

RefusalLedger& RefusalLedger::shared() {
  static RefusalLedger ledger;
  return ledger;
}

std::int64_t RefusalLedger::record(std::string_view door) {
  return counts_.withLock([&](auto& counts) {
    auto found = counts.find(door);
    if (found == counts.end()) found = counts.emplace(std::string(door), 0).first;
    return ++found->second;
  });
}

std::int64_t RefusalLedger::count(std::string_view door) const {
  return counts_.withLock([&](const auto& counts) -> std::int64_t {
    const auto found = counts.find(door);
    return found == counts.end() ? 0 : found->second;
  });
}

}  // namespace zandurex
