#pragma once
// A cheap look at a model file before the library sees it: a serialised ONNX
// model opens with the byte 0x08, which an HTML error page or an empty file
// does not. Any thread.
#include <filesystem>

namespace zandurex {

// False when the file cannot be opened, is empty, cannot be read, or begins
// with another byte.
bool looksLikeOnnxModel(const std::filesystem::path& file);

}  // namespace zandurex
