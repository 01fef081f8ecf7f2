#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "settings/ObserverToken.h"

namespace zandurex {

// Any number of observers of one value, each registered for as long as its
// token lives. Notifying calls a snapshot of the set: an observer registered
// during a notification is first called at the next one, and one whose token
// is released meanwhile may still get the call under way. Observers must not
// rely on their order among themselves. Not thread-safe: one thread (the
// main thread for the stores) owns the set and its tokens.
template <class Value>
class ObserverSet {
 public:
  using Observer = std::function<void(const Value&)>;

  ObserverToken observe(Observer observer) {
    const auto id = registry_->nextId++;
    registry_->observers.emplace(id, std::make_shared<const Observer>(std::move(observer)));
    return ObserverToken([registry = std::weak_ptr<Registry>(registry_), id] {
      if (const auto live = registry.lock()) live->observers.erase(id);
    });
  }

  void notify(const Value& value) const {
    notifyEach([&value]() -> const Value& { return value; });
  }

  // Calls each observer with the value that `current` gives at the moment it
  // is called.
  template <class Current>
  void notifyEach(Current current) const {
    std::vector<std::shared_ptr<const Observer>> snapshot;
    snapshot.reserve(registry_->observers.size());
    for (const auto& [id, observer] : registry_->observers) snapshot.push_back(observer);
    for (const auto& observer : snapshot) (*observer)(current());
  }

 private:
  // Apart from the set, so that tokens can tell whether it still exists.
  struct Registry {
    std::map<std::uint64_t, std::shared_ptr<const Observer>> observers;
    std::uint64_t nextId = 0;
  };

  std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

}  // namespace zandurex
