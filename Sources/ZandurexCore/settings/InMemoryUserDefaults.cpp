#include "settings/InMemoryUserDefaults.h"

#include <algorithm>

namespace zandurex {

std::optional<JSONValue> InMemoryUserDefaults::value(std::string_view key) const {
  return state_.withLock([&](const State& state) -> std::optional<JSONValue> {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return std::nullopt;
    return found->second;
  });
}

void InMemoryUserDefaults::setValue(std::string_view key, const JSONValue& value) {
  state_.withLock([&](State& state) {
    state.values.insert_or_assign(std::string(key), value);
    ++state.writes;
  });
}

void InMemoryUserDefaults::removeValue(std::string_view key) {
  state_.withLock([&](State& state) {
    if (const auto found = state.values.find(key); found != state.values.end()) state.values.erase(found);
    ++state.writes;
  });
}

void InMemoryUserDefaults::keepAside(std::string_view key, const JSONValue& value) {
  state_.withLock([&](State& state) {
    const bool kept = std::any_of(state.keptAside.begin(), state.keptAside.end(),
                                  [&](const KeptAside& copy) { return copy.key == key && copy.value == value; });
    if (!kept) state.keptAside.push_back({std::string(key), value});
  });
}

std::size_t InMemoryUserDefaults::writes() const {
  return state_.withLock([](const State& state) { return state.writes; });
}

std::vector<InMemoryUserDefaults::KeptAside> InMemoryUserDefaults::keptAside() const {
  return state_.withLock([](const State& state) { return state.keptAside; });
}

}  // namespace zandurex
