#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zandurex {

namespace {

[[noreturn]] void fail(const char* what, const std::filesystem::path& path, int error) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::string pattern = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
  Descriptor temporary(::mkstemp(pattern.data()));
  if (temporary.get() < 0) fail("create a temporary file", folder, errno);
  const std::filesystem::path temporaryPath = pattern;
  const auto discard = [&](const char* what, int error) {
    ::unlink(temporaryPath.c_str());
    fail(what, file, error);
  };
  ::fchmod(temporary.get(), 0644);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t step = ::write(temporary.get(), bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step < 0) discard("write", errno);
    written += static_cast<std::size_t>(step);
  }
  if (::fsync(temporary.get()) != 0) discard("fsync", errno);
  if (::close(temporary.release()) != 0) discard("close", errno);
  if (::rename(temporaryPath.c_str(), file.c_str()) != 0) discard("rename", errno);
  const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());  // the rename is done; a folder fsync failure loses nothing now
}

}  // namespace zandurex
