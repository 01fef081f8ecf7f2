#include "onnx/OnnxFileCheck.h"

#include <fstream>

namespace zandurex {

bool looksLikeOnnxModel(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char first = 0;
  return in.get(first) && static_cast<unsigned char>(first) == 0x08;
}

}  // namespace zandurex
