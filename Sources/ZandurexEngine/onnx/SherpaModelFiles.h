#pragma once
// Which ONNX model a folder holds: a NeMo transducer (encoder, decoder,
// joiner) or a NeMo Canary encoder–decoder, each with its tokens.txt. The int8
// file of a role is preferred over its plain file, role by role. Paths are
// full paths held as text.
#include <filesystem>
#include <string>
#include <variant>

namespace zandurex {

struct SherpaTransducerFiles {
  std::string encoder;
  std::string decoder;
  std::string joiner;
  bool operator==(const SherpaTransducerFiles&) const = default;
};

struct SherpaCanaryFiles {
  std::string encoder;
  std::string decoder;
  bool operator==(const SherpaCanaryFiles&) const = default;
};

using SherpaModelKind = std::variant<SherpaTransducerFiles, SherpaCanaryFiles>;

struct SherpaModelFiles {
  SherpaModelKind kind;
  std::string tokens;
  bool operator==(const SherpaModelFiles&) const = default;

  // Only tests which names are present (entries of any kind). Throws
  // SherpaRecognizerError::modelsMissing naming the missing tokens.txt, or the
  // folder when neither model set is complete.
  static SherpaModelFiles inDirectory(const std::filesystem::path& directory);
};

}  // namespace zandurex
