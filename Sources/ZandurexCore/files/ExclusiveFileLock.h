#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace zandurex {

// An exclusive advisory lock on one file, held across processes. Each object
// is its own open descriptor, so two in one process exclude each other just
// as two processes do. The lock goes with the object.
class ExclusiveFileLock {
 public:
  virtual ~ExclusiveFileLock() = default;
  // True when this object now holds the lock; false while another does.
  virtual bool tryLock() = 0;
};

// Opens (creating with mode 0644) the lock file; null when it cannot be opened.
using ExclusiveFileLockOpener = std::function<std::unique_ptr<ExclusiveFileLock>(const std::filesystem::path&)>;

}  // namespace zandurex
