#include "onnx/SherpaModelFiles.h"

#include <optional>
#include <system_error>

#include "onnx/SherpaRecognizerError.h"

namespace zandurex {
namespace {

bool present(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found &&
         !ignored;
}

// The role's int8 file when present, else its plain file, else none.
std::optional<std::string> roleFile(const std::filesystem::path& directory, const std::string& role) {
  for (const std::string& name : {role + ".int8.onnx", role + ".onnx"}) {
    if (present(directory / name)) return (directory / name).string();
  }
  return std::nullopt;
}

}  // namespace

SherpaModelFiles SherpaModelFiles::inDirectory(const std::filesystem::path& directory) {
  const std::filesystem::path tokens = directory / "tokens.txt";
  if (!present(tokens)) throw SherpaRecognizerError::modelsMissing(tokens.string());

  const auto encoder = roleFile(directory, "encoder");
  const auto decoder = encoder ? roleFile(directory, "decoder") : std::nullopt;
  const auto joiner = decoder ? roleFile(directory, "joiner") : std::nullopt;
  if (joiner) return {SherpaTransducerFiles{*encoder, *decoder, *joiner}, tokens.string()};
  if (decoder) return {SherpaCanaryFiles{*encoder, *decoder}, tokens.string()};
  throw SherpaRecognizerError::modelsMissing(directory.string() + ": нет ни encoder/decoder/joiner, ни encoder/decoder");
}

}  // namespace zandurex
