#include "files/LocalDocumentFile.h"

#include <ctime>
#include <fstream>
#include <iterator>

#include "concurrency/Clocks.h"
#include "files/AtomicFile.h"

namespace zandurex {
namespace {

// 20261217T082426Z: sorts by time and is safe in a file name.
std::string timeStamp() {
  const auto now = static_cast<std::time_t>(Clocks::wallSeconds());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

std::optional<std::string> LocalDocumentFile::read() const {
  std::ifstream stream(file_, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) return std::nullopt;
  return contents;
}

bool LocalDocumentFile::exists() const {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file_, error));
}

std::optional<std::string> LocalDocumentFile::replace(std::string_view contents) {
  return AtomicFile::write(file_, contents);
}

std::optional<std::string> LocalDocumentFile::moveAside() {
  if (AtomicFile::moveAside(file_, timeStamp())) return std::nullopt;
  return "cannot rename " + file_.string();
}

}  // namespace zandurex
