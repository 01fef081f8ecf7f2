#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// Files replaced so that a reader, or the next start after a crash or a power
// loss, finds either the old contents or the new ones, never a mix: a
// temporary file in the same folder, written in full and synced, renamed over
// the target, then the folder synced so that the rename itself lasts.
// Errors come back as text for the caller's log line; nothing is thrown.
// Callers serialise writes to one file; different files may be written from
// different threads.
class AtomicFile {
 public:
  AtomicFile() = delete;

  enum class Existing { replace, keep };

  // Writes `contents` to `file`, creating missing folders (mode 0700). With
  // Existing::keep an existing file is left alone and the write fails.
  // Answers nothing on success, else what failed.
  static std::optional<std::string> write(const std::filesystem::path& file, std::string_view contents,
                                          Existing existing = Existing::replace);

  // Renames `file` to "<name>.<stamp>.unreadable" beside it (with "-2", "-3"…
  // added while that name is taken). Answers the new path, or nothing when
  // the rename failed.
  static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view stamp);

  // Removes temporary files that a writer killed part-way left beside `file`.
  static void removeLeftovers(const std::filesystem::path& file);
};

}  // namespace zandurex
