#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "concurrency/KolviMutex.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// User defaults kept in one JSON file, one member per key. The file is read
// once, when the object is made; every change rewrites it atomically (see
// AtomicFile), so a crash at any moment leaves the old or the new file.
//
// A file that cannot be read or is not a JSON object is moved aside with a
// time stamp and logged; the defaults then start empty. When even that move
// fails, nothing is ever written back, so the file is never overwritten.
//
// Thread-safe: every operation takes one lock, writes included, so writes
// reach the file in the order they were made.
class JSONFileUserDefaults final : public UserDefaults {
 public:
  // $XDG_CONFIG_HOME/<bundle id>/defaults.json when that variable holds an
  // absolute path, else $HOME/.config/<bundle id>/defaults.json.
  static std::filesystem::path standardFile(std::string_view bundleIdentifier);

  explicit JSONFileUserDefaults(std::filesystem::path file);

  std::optional<JSONValue> value(std::string_view key) const override;
  void setValue(std::string_view key, const JSONValue& value) override;
  void removeValue(std::string_view key) override;
  // Writes "<key>.<stamp>.unreadable.json" beside the file, unless a kept
  // copy of the key already holds the same value.
  void keepAside(std::string_view key, const JSONValue& value) override;

 private:
  struct State {
    std::map<std::string, JSONValue, std::less<>> values;
    bool writable = true;
  };

  void load(State& state);
  void persist(const State& state) const;

  std::filesystem::path file_;
  KolviMutex<State> state_;
};

}  // namespace zandurex
