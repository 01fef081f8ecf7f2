#pragma once

#include <filesystem>
#include <memory>

#include "files/ExclusiveFileLock.h"

namespace zandurex {

// ExclusiveFileLock over flock(2) on its own descriptor. The file is never
// written, truncated or deleted.
class FlockFileLock final : public ExclusiveFileLock {
 public:
  // Null when the file cannot be opened or created.
  static std::unique_ptr<ExclusiveFileLock> open(const std::filesystem::path& file);

  ~FlockFileLock() override;
  bool tryLock() override;

 private:
  explicit FlockFileLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
  bool held_ = false;
};

}  // namespace zandurex
