#pragma once
// The audio reader's own failure, shared by every engine that reads files.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zandurex {

class ParakeetRecognizerError : public std::runtime_error {
 public:
  // The file cannot be opened as audio, or no converter can be made for it.
  static ParakeetRecognizerError unreadableAudio(const std::filesystem::path& file) {
    return ParakeetRecognizerError(file.string());
  }

  const std::string& path() const { return path_; }

 private:
  explicit ParakeetRecognizerError(std::string path)
      : std::runtime_error("Не удалось прочитать звук: " + path), path_(std::move(path)) {}

  std::string path_;
};

}  // namespace zandurex
