// Real-time factor of a 30 s recording recognised through the shared
// recogniser, against the same model and samples decoded directly through
// sherpa-onnx's C API, measured side by side in one run. The random-weight
// TDT model has the shape and size of a real transducer (its text is
// garbage). Each iteration runs both paths, in alternating order, after one
// untimed warm-up of each; the counters give both factors and their ratio,
// which must stay within 1.05 (the benchmark reports an error above it).
// Not measured: loading the model, reading the WAV file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "models/ModelLoadCheck.h"
#include "models/ModelStore.h"
#include "process/ProcessRunner.h"
#include "recognition/AudioFileReader.h"
#include "shared/ServiceCallGuard.h"
#include "shared/SharedRecognizer.h"
#include "sherpa/SherpaHandles.h"

namespace {

using namespace zandurex;

constexpr double kRecordingSeconds = 30.0;
constexpr double kRatioLimit = 1.05;
const std::filesystem::path kModel = ZANDUREX_BENCH_MODEL_DIR;

// The benchmark model, already installed.
class InstalledModel : public ModelStore {
 public:
  std::optional<std::filesystem::path> installedFolder(const PinnedModelManifest&) const override { return kModel; }
  std::filesystem::path install(const PinnedModelManifest&, const ProgressCallback&, std::stop_token,
                                Lock) const override {
    return kModel;
  }
  void uninstall(const PinnedModelManifest&) const override {}
};

// The benchmark model needs no test load: the probe answers "loaded" at once.
class LoadedProbe : public ProcessRunner {
 public:
  ProcessOutcome run(const std::filesystem::path&, const std::vector<std::string>&, std::chrono::seconds,
                     std::stop_token) override {
    return {};
  }
};

class DirectGuard : public ServiceCallGuard {
 public:
  std::optional<bool> speechCheck(std::string_view, std::chrono::milliseconds,
                                  const std::function<bool()>& operation) override {
    return operation();
  }
};

// The library alone, configured as the shared recogniser configures it.
class DirectDecoder {
 public:
  DirectDecoder() {
    SherpaOnnxOfflineRecognizerConfig config;
    std::memset(&config, 0, sizeof config);
    config.feat_config.sample_rate = 16000;
    config.feat_config.feature_dim = 80;
    config.model_config.transducer = {encoder_.c_str(), decoder_.c_str(), joiner_.c_str()};
    config.model_config.tokens = tokens_.c_str();
    config.model_config.num_threads = 2;
    config.model_config.provider = "cpu";
    config.model_config.model_type = "nemo_transducer";
    config.decoding_method = "greedy_search";
    recognizer_.reset(SherpaOnnxCreateOfflineRecognizer(&config));
  }

  void decode(const std::vector<float>& samples) const {
    const sherpa::OfflineStreamHandle stream(SherpaOnnxCreateOfflineStream(recognizer_.get()));
    SherpaOnnxAcceptWaveformOffline(stream.get(), 16000, samples.data(), static_cast<int32_t>(samples.size()));
    SherpaOnnxDecodeOfflineStream(recognizer_.get(), stream.get());
    const sherpa::OfflineResultHandle result(SherpaOnnxGetOfflineStreamResult(stream.get()));
    benchmark::DoNotOptimize(result->text);
  }

 private:
  std::string encoder_ = (kModel / "encoder.onnx").string();
  std::string decoder_ = (kModel / "decoder.onnx").string();
  std::string joiner_ = (kModel / "joiner.onnx").string();
  std::string tokens_ = (kModel / "tokens.txt").string();
  sherpa::OfflineRecognizerHandle recognizer_;
};

template <class Operation>
double secondsOf(Operation&& operation) {
  const auto start = std::chrono::steady_clock::now();
  operation();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Recognition_SharedRecognizerAgainstDirectCApi(benchmark::State& state) {
  const std::vector<float> recording = AudioFileReader::readSamples(ZANDUREX_BENCH_RECORDING);
  const InstalledModel store;
  LoadedProbe probe;
  const ModelLoadCheck check(probe, "zandurex-model-probe");
  DirectGuard guard;
  PinnedModelManifest model;
  model.id = "benchmark";
  model.repository = "random/tdt";
  model.revision = "0";
  model.cacheFolder = "Models";
  model.modelDirectory = "benchmark-tdt";
  SharedRecognizer shared(SharedRecognizer::standardDependencies(store, check, guard, kModel, [&] { return model; },
                                                                 [&] { return model; }));
  shared.prepare();
  const DirectDecoder direct;

  const auto throughShared = [&] { shared.transcribeSamples(recording, RecognitionPurpose::final); };
  const auto throughLibrary = [&] { direct.decode(recording); };
  throughShared();
  throughLibrary();

  double sharedSeconds = 0;
  double directSeconds = 0;
  bool sharedFirst = true;
  for (auto _ : state) {
    if (sharedFirst) {
      sharedSeconds += secondsOf(throughShared);
      directSeconds += secondsOf(throughLibrary);
    } else {
      directSeconds += secondsOf(throughLibrary);
      sharedSeconds += secondsOf(throughShared);
    }
    sharedFirst = !sharedFirst;
  }
  const double iterations = static_cast<double>(state.iterations());
  const double ratio = sharedSeconds / directSeconds;
  state.counters["rtf_shared"] = sharedSeconds / iterations / kRecordingSeconds;
  state.counters["rtf_direct"] = directSeconds / iterations / kRecordingSeconds;
  state.counters["ratio"] = ratio;
  if (ratio > kRatioLimit) state.SkipWithError("the shared recogniser is more than 5 % slower than the library");
}
BENCHMARK(BM_Recognition_SharedRecognizerAgainstDirectCApi)
    ->Iterations(6)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
