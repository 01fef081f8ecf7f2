#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// The application's read-only resources (string tables and the like), found
// by a path relative to the resource folder, such as "strings/en.txt".
// Any thread.
class ResourceBundle {
 public:
  virtual ~ResourceBundle() = default;

  // The whole resource, or nothing when it is missing or cannot be read.
  virtual std::optional<std::string> contents(std::string_view relativePath) const = 0;
};

}  // namespace zandurex
