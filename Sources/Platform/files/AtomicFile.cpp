#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace zandurex {

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

std::string failure(std::string_view step, const std::filesystem::path& path, int error) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// Closes on scope exit; close errors after fsync carry no news.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::optional<std::string> writeAll(int fd, std::string_view contents, const std::filesystem::path& path) {
  while (!contents.empty()) {
    const auto written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return failure("write", path, errno);
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
  Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (directory.fd < 0) return failure("open", folder, errno);
  if (::fsync(directory.fd) != 0) return failure("fsync", folder, errno);
  return std::nullopt;
}

// Like mkdir -p, but folders made here are the user's alone.
std::optional<std::string> createFolders(const std::filesystem::path& folder) {
  std::filesystem::path path;
  for (const auto& part : folder) {
    path /= part;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return failure("mkdir", path, errno);
  }
  return std::nullopt;
}

int renameOnto(const std::filesystem::path& from, const std::filesystem::path& to, AtomicFile::Existing existing) {
  const unsigned flags = existing == AtomicFile::Existing::keep ? RENAME_NOREPLACE : 0;
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
}

}  // namespace

std::optional<std::string> AtomicFile::write(const std::filesystem::path& file, std::string_view contents,
                                             Existing existing) {
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  if (const auto error = createFolders(folder)) return error;
  std::string temporary = (folder / file.filename()).string() + std::string(kTemporaryMarker) + "XXXXXX";
  Descriptor output{::mkostemp(temporary.data(), O_CLOEXEC)};
  if (output.fd < 0) return failure("mkstemp", temporary, errno);

  auto error = writeAll(output.fd, contents, temporary);
  if (!error && ::fsync(output.fd) != 0) error = failure("fsync", temporary, errno);
  if (!error && ::close(std::exchange(output.fd, -1)) != 0) error = failure("close", temporary, errno);
  if (!error && renameOnto(temporary, file, existing) != 0) error = failure("rename", file, errno);
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  return syncFolder(folder);
}

std::optional<std::filesystem::path> AtomicFile::moveAside(const std::filesystem::path& file, std::string_view stamp) {
  const auto base = file.string() + "." + std::string(stamp);
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::filesystem::path aside = base + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + ".unreadable";
    if (renameOnto(file, aside, Existing::keep) == 0) {
      syncFolder(file.parent_path());
      return aside;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

void AtomicFile::removeLeftovers(const std::filesystem::path& file) {
  const auto prefix = file.filename().string() + std::string(kTemporaryMarker);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace zandurex
