// zandurex-model-probe: loads one speech model with sherpa-onnx and exits 0
// when it loaded, 2 when sherpa-onnx refused its configuration, 64 on a bad
// command line. sherpa-onnx ends the process itself on model content it
// cannot use, which is why the application asks this separate program first.
//
//   zandurex-model-probe transducer ENCODER DECODER JOINER TOKENS
//   zandurex-model-probe vad MODEL
//   zandurex-model-probe speaker MODEL
#include <cstring>
#include <string_view>

#include "sherpa/SherpaOnnxCApi.h"
#include "sherpa/SherpaOnnxOfflineApi.h"
#include "sherpa/SherpaOnnxSpeakerApi.h"

namespace {

constexpr int kLoaded = 0;
constexpr int kRefused = 2;
constexpr int kUsage = 64;

int loadTransducer(char** files) {
  SherpaOnnxOfflineRecognizerConfig config;
  std::memset(&config, 0, sizeof config);
  config.feat_config.sample_rate = 16000;
  config.feat_config.feature_dim = 80;
  config.model_config.transducer.encoder = files[0];
  config.model_config.transducer.decoder = files[1];
  config.model_config.transducer.joiner = files[2];
  config.model_config.tokens = files[3];
  config.model_config.num_threads = 1;
  config.model_config.provider = "cpu";
  config.model_config.model_type = "nemo_transducer";
  config.decoding_method = "greedy_search";
  const SherpaOnnxOfflineRecognizer* recognizer = SherpaOnnxCreateOfflineRecognizer(&config);
  if (!recognizer) return kRefused;
  SherpaOnnxDestroyOfflineRecognizer(recognizer);
  return kLoaded;
}

int loadVad(const char* model) {
  SherpaOnnxVadModelConfig config;
  std::memset(&config, 0, sizeof config);
  config.silero_vad.model = model;
  config.silero_vad.threshold = 0.5F;
  config.silero_vad.min_silence_duration = 0.5F;
  config.silero_vad.min_speech_duration = 0.25F;
  config.silero_vad.window_size = 512;
  config.silero_vad.max_speech_duration = 20.0F;
  config.sample_rate = 16000;
  config.num_threads = 1;
  config.provider = "cpu";
  const SherpaOnnxVoiceActivityDetector* vad = SherpaOnnxCreateVoiceActivityDetector(&config, 30.0F);
  if (!vad) return kRefused;
  SherpaOnnxDestroyVoiceActivityDetector(vad);
  return kLoaded;
}

int loadSpeaker(const char* model) {
  SherpaOnnxSpeakerEmbeddingExtractorConfig config;
  std::memset(&config, 0, sizeof config);
  config.model = model;
  config.num_threads = 1;
  config.provider = "cpu";
  const SherpaOnnxSpeakerEmbeddingExtractor* extractor = SherpaOnnxCreateSpeakerEmbeddingExtractor(&config);
  if (!extractor) return kRefused;
  const bool usable = SherpaOnnxSpeakerEmbeddingExtractorDim(extractor) > 0;
  SherpaOnnxDestroySpeakerEmbeddingExtractor(extractor);
  return usable ? kLoaded : kRefused;
}

}  // namespace

// ONNX Runtime's cpuinfo keeps its CPU tables for the life of the process by
// design; a sanitizer build would otherwise turn that into a failed probe.
extern "C" const char* __lsan_default_suppressions() { return "leak:cpuinfo_x86_linux_init\n"; }

int main(int argc, char** argv) {
  if (argc < 2) return kUsage;
  const std::string_view kind = argv[1];
  if (kind == "transducer" && argc == 6) return loadTransducer(argv + 2);
  if (kind == "vad" && argc == 3) return loadVad(argv[2]);
  if (kind == "speaker" && argc == 3) return loadSpeaker(argv[2]);
  return kUsage;
}
