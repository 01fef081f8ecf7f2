#include "files/FlockFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zandurex {

std::unique_ptr<ExclusiveFileLock> FlockFileLock::open(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;
  return std::unique_ptr<ExclusiveFileLock>(new FlockFileLock(descriptor));
}

FlockFileLock::~FlockFileLock() {
  if (held_) ::flock(descriptor_, LOCK_UN);
  ::close(descriptor_);
}

bool FlockFileLock::tryLock() {
  if (!held_) held_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
  return held_;
}

}  // namespace zandurex
