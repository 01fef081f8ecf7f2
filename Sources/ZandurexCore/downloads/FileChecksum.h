#pragma once

#include <filesystem>
#include <string>

namespace zandurex {

// The SHA-256 of a file's bytes as 64 lowercase hexadecimal digits, read in
// 1 MiB blocks so memory does not grow with the file. Throws
// std::filesystem::filesystem_error when the file cannot be opened or read.
class FileChecksum {
 public:
  FileChecksum() = delete;

  static std::string sha256Hex(const std::filesystem::path& file);
};

}  // namespace zandurex
