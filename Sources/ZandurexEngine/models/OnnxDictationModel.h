#pragma once

#include <filesystem>
#include <string_view>

namespace zandurex {

// Where the ONNX transducer for dictation lives: the user's data folder,
// "Zandurex", "models", then the model's folder name. Nothing is created.
class OnnxDictationModel {
 public:
  OnnxDictationModel() = delete;

  static constexpr std::string_view folderName = "sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8";

  static std::filesystem::path defaultDirectory();
};

}  // namespace zandurex
