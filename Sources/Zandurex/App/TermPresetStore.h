#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zandurex {

// Term presets on disk: built-in ones shipped with the application, and the
// user's own copies, one JSON file per preset named by its identifier. The
// editor and the vocabulary come with the term features; the launch needs
// only locations and saving. Main thread.
class TermPresetStore {
 public:
  TermPresetStore(std::filesystem::path builtInFolder, std::filesystem::path userFolder)
      : builtInFolder_(std::move(builtInFolder)), userFolder_(std::move(userFolder)) {}

  std::filesystem::path builtInFileURL(const std::string& id) const { return builtInFolder_ / (id + ".json"); }
  std::filesystem::path userFileURL(const std::string& id) const { return userFolder_ / (id + ".json"); }

  // Writes the preset's JSON text as the user's copy of `id`, atomically.
  // Answers nothing on success, else what failed.
  std::optional<std::string> save(const std::string& id, const std::string& presetJSON) const;

 private:
  std::filesystem::path builtInFolder_;
  std::filesystem::path userFolder_;
};

}  // namespace zandurex
