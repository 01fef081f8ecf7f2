#include "onnx/WhisperModelFiles.h"

#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "onnx/SherpaRecognizerError.h"

namespace zandurex {
namespace {

std::vector<std::string> listing(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

std::optional<std::string> firstEndingIn(const std::vector<std::string>& names, std::string_view suffix) {
  for (const std::string& name : names) {
    if (name.ends_with(suffix)) return name;
  }
  return std::nullopt;
}

}  // namespace

WhisperModelFiles WhisperModelFiles::inDirectory(const std::filesystem::path& directory) {
  const std::vector<std::string> names = listing(directory);
  const auto encoder = firstEndingIn(names, "-encoder.int8.onnx");
  const auto decoder = firstEndingIn(names, "-decoder.int8.onnx");
  const auto tokens = firstEndingIn(names, "-tokens.txt");
  if (!encoder || !decoder || !tokens) {
    throw SherpaRecognizerError::modelsMissing(directory.string() +
                                               ": нет пары *-encoder.int8.onnx и *-decoder.int8.onnx с *-tokens.txt");
  }
  return {(directory / *encoder).string(), (directory / *decoder).string(), (directory / *tokens).string()};
}

}  // namespace zandurex
