#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// One document file the application owns. The Linux implementation replaces
// it atomically and keeps unreadable copies aside with a time stamp; tests
// use an in-memory one. Errors come back as text for the caller's log line.
class DocumentFile {
 public:
  virtual ~DocumentFile() = default;

  // The bytes, or nothing when the file is missing or cannot be read.
  virtual std::optional<std::string> read() const = 0;
  virtual bool exists() const = 0;
  // Nothing on success, else what failed.
  virtual std::optional<std::string> replace(std::string_view contents) = 0;
  // Renames the file beside itself with a time stamp; nothing on success.
  virtual std::optional<std::string> moveAside() = 0;
};

}  // namespace zandurex
