#include "files/LocalDocumentFile.h"

#include <fstream>
#include <iterator>

#include "files/AtomicFile.h"
#include "files/FileTimeStamp.h"

namespace zandurex {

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
  if (AtomicFile::moveAside(file_, fileTimeStamp())) return std::nullopt;
  return "cannot rename " + file_.string();
}

}  // namespace zandurex
