#pragma once
// The revision of the transducer whose model set the shared recogniser holds,
// readable from any thread without entering the recogniser. None before the
// first load and after an unload.
#include <optional>
#include <string>

#include "concurrency/KolviMutex.h"

namespace zandurex {

class LoadedRevision {
 public:
  std::optional<std::string> current() const {
    return value_.withLock([](const std::optional<std::string>& value) { return value; });
  }
  void set(std::string revision) {
    value_.withLock([&](std::optional<std::string>& value) { value = std::move(revision); });
  }
  // The model set was unloaded.
  void clear() {
    value_.withLock([](std::optional<std::string>& value) { value.reset(); });
  }

 private:
  KolviMutex<std::optional<std::string>> value_;
};

}  // namespace zandurex
