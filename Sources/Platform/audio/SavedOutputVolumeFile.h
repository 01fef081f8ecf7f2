#pragma once

#include <filesystem>

#include "audio/OutputVolumeControlling.h"

namespace zandurex {

// The saved output volume as a small JSON file, {"device": name, "volume":
// 0..1}, replaced atomically (temporary file, fsync, rename, fsync of the
// folder). An unreadable file reads as nothing and is moved aside with a time
// stamp.
class SavedOutputVolumeFile final : public SavedOutputVolume {
 public:
  explicit SavedOutputVolumeFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The file in the application's support folder.
  static std::filesystem::path defaultPath();

  bool save(const Record& record) override;
  std::optional<Record> load() override;
  void clear() override;

 private:
  std::filesystem::path path_;
};

}  // namespace zandurex
