#pragma once
// How the offline recogniser searches: the method and the optional hot words.
#include <optional>
#include <string>

namespace zandurex {

struct SherpaDecoding {
  std::string method;                       // sherpa-onnx's decoding method
  std::optional<std::string> hotwordsFile;  // path of a hot-words file
  float hotwordsScore = 1.5f;
  bool operator==(const SherpaDecoding&) const = default;

  static SherpaDecoding greedy() { return {"greedy_search", std::nullopt, 1.5f}; }
  static SherpaDecoding beam() { return {"modified_beam_search", std::nullopt, 1.5f}; }
};

}  // namespace zandurex
