#pragma once

#include <map>
#include <string>
#include <vector>

#include "concurrency/KolviMutex.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// User defaults that live as long as the object: for tests and for stores
// that must never touch the user's own defaults. Thread-safe.
class InMemoryUserDefaults final : public UserDefaults {
 public:
  struct KeptAside {
    std::string key;
    JSONValue value;
  };

  std::optional<JSONValue> value(std::string_view key) const override;
  void setValue(std::string_view key, const JSONValue& value) override;
  void removeValue(std::string_view key) override;
  void keepAside(std::string_view key, const JSONValue& value) override;

  // How many times a value was set or removed.
  std::size_t writes() const;
  // Every value kept aside, in order.
  std::vector<KeptAside> keptAside() const;

 private:
  struct State {
    std::map<std::string, JSONValue, std::less<>> values;
    std::vector<KeptAside> keptAside;
    std::size_t writes = 0;
  };
  KolviMutex<State> state_;
};

}  // namespace zandurex
