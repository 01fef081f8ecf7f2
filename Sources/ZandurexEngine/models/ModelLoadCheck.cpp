#include "models/ModelLoadCheck.h"

#include <filesystem>

#include "onnx/SherpaDecoding.h"
#include "onnx/SherpaModelFiles.h"
#include "onnx/WhisperModelFiles.h"

namespace zandurex {

ModelLoadRequest ModelLoadRequest::forRecognizer(const SherpaModelFiles& files, int threads,
                                                 const SherpaDecoding& decoding, const std::string& language) {
  ModelLoadRequest request;
  if (const auto* transducer = std::get_if<SherpaTransducerFiles>(&files.kind)) {
    request.arguments = {"transducer", transducer->encoder, transducer->decoder, transducer->joiner};
  } else {
    const auto& canary = std::get<SherpaCanaryFiles>(files.kind);
    request.arguments = {"canary", canary.encoder, canary.decoder};
  }
  request.arguments.insert(request.arguments.end(), {files.tokens, std::to_string(threads), decoding.method,
                                                     decoding.hotwordsFile.value_or(""),
                                                     std::to_string(decoding.hotwordsScore), language});
  request.subject = std::filesystem::path(files.tokens).parent_path().string();
  return request;
}

ModelLoadRequest ModelLoadRequest::forWhisper(const WhisperModelFiles& files, int threads) {
  return {{"whisper", files.encoder, files.decoder, files.tokens, std::to_string(threads)},
          std::filesystem::path(files.tokens).parent_path().string()};
}

}  // namespace zandurex
