#pragma once

#include <filesystem>

namespace zandurex {

// A one-byte test of whether a file can be an ONNX model before it is handed
// to sherpa-onnx, which ends the process on a file it cannot parse.
class ONNXFileCheck {
 public:
  ONNXFileCheck() = delete;

  // True when the file's first byte is 0x08 (the protobuf key of field 1,
  // varint, with which a serialised model starts). Never throws.
  static bool looksLikeONNX(const std::filesystem::path& file);
};

}  // namespace zandurex
