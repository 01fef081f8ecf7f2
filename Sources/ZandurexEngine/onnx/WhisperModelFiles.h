#pragma once
// The three files of a Whisper model exported for sherpa-onnx: an int8
// encoder, an int8 decoder and a tokens file. Full paths held as text.
#include <filesystem>
#include <string>

namespace zandurex {

struct WhisperModelFiles {
  std::string encoder;
  std::string decoder;
  std::string tokens;
  bool operator==(const WhisperModelFiles&) const = default;

  // The first names in the folder's listing order (unsorted) that end in
  // "-encoder.int8.onnx", "-decoder.int8.onnx" and "-tokens.txt"; prefixes
  // are not compared. Throws SherpaRecognizerError::modelsMissing when one is
  // missing or the folder cannot be listed.
  static WhisperModelFiles inDirectory(const std::filesystem::path& directory);
};

}  // namespace zandurex
