#include "shared/SharedRecognizer.h"

#include <chrono>

#include "concurrency/CancellationError.h"
#include "live/TransducerWindowRecognizer.h"
#include "window/SlidingWindowTranscription.h"
#include "models/ModelStore.h"
#include "models/PinnedAudioModels.h"
#include "models/PinnedSnapshots.h"
#include "onnx/SherpaModelFiles.h"
#include "onnx/SherpaRecognizerError.h"
#include "recognition/AudioFileReader.h"
#include "shared/ServiceCallGuard.h"
#include "shared/SharedRecognizerError.h"

namespace zandurex {
namespace {

constexpr std::string_view kInstallCheckSubject = "parakeet-tdt-v3 квитанция";
constexpr std::chrono::seconds kInstallCheckLimit{5};

std::optional<SherpaModelFiles> modelFilesIn(const std::filesystem::path& folder) {
  try {
    return SherpaModelFiles::inDirectory(folder);
  } catch (const SherpaRecognizerError&) {
    return std::nullopt;
  }
}

}  // namespace

SharedRecognizer::Dependencies SharedRecognizer::standardDependencies(
    const ModelStore& store, const ModelLoadCheck& check, ServiceCallGuard& guard, std::filesystem::path onnxDirectory,
    std::function<PinnedModelManifest()> manifestSource, std::function<PinnedModelManifest()> knownManifest) {
  return {std::move(manifestSource),
          std::move(knownManifest),
          [&store, &check](const PinnedModelManifest& model, const ProgressCallback& progress, std::stop_token stop) {
            const std::filesystem::path folder = PinnedSnapshots::install(store, model, progress, stop);
            if (stop.stop_requested()) throw CancellationError();
            return TransducerModelSet{PinnedSnapshots::load(folder, check), model.revision};
          },
          [&store](const PinnedModelManifest& model) { return store.installedFolder(model).has_value(); },
          guard,
          std::move(onnxDirectory),
          check,
          [&store](const PinnedModelManifest& model) { store.uninstall(model); }};
}

SharedRecognizer::SharedRecognizer(Dependencies dependencies)
    : dependencies_(std::move(dependencies)),
      computeMirror_({.processor = true, .onnx = false}),
      preparation_(
          [this](const ProgressCallback& progress, std::stop_token stop) {
            return dependencies_.installAndLoad(dependencies_.manifestSource(), progress, std::move(stop));
          },
          [this](const TransducerModelSet& loaded) { loadedRevision_.set(loaded.revision); }) {}

void SharedRecognizer::setEngine(DictationEngine engine) {
  state_.withLock([&](State& state) {
    if (state.engine == engine) return;
    state.engine = engine;
    computeMirror_.setOnnx(engine == DictationEngine::onnx);
    if (engine == DictationEngine::coreML) state.onnx.reset();
  });
}

DictationEngine SharedRecognizer::currentEngine() const {
  return state_.withLock([](const State& state) { return state.engine; });
}

SherpaRecognizer SharedRecognizer::openOnnxIfNeeded() {
  const auto opened = [this] { return state_.withLock([](const State& state) { return state.onnx; }); };
  if (std::optional<SherpaRecognizer> open = opened()) return *open;
  std::lock_guard opening(onnxOpening_);
  if (std::optional<SherpaRecognizer> open = opened()) return *open;

  const std::optional<SherpaModelFiles> files = modelFilesIn(dependencies_.onnxDirectory);
  if (!files) throw SharedRecognizerError::onnxModelMissing(dependencies_.onnxDirectory);
  SherpaRecognizer recognizer(*files, PinnedSnapshots::recognitionThreads, SherpaDecoding::greedy(), "",
                              &dependencies_.onnxCheck);
  // A switch away from ONNX while the model loaded drops it at once.
  state_.withLock([&](State& state) {
    if (state.engine == DictationEngine::onnx) state.onnx = recognizer;
  });
  return recognizer;
}

bool SharedRecognizer::isPrepared() const {
  const bool onnxMissing = state_.withLock(
      [](const State& state) { return state.engine == DictationEngine::onnx && !state.onnx.has_value(); });
  return !onnxMissing && preparation_.isPrepared();
}

bool SharedRecognizer::isDownloaded() {
  if (currentEngine() == DictationEngine::onnx && !modelFilesIn(dependencies_.onnxDirectory)) return false;
  if (preparation_.isPrepared()) return true;
  const std::optional<bool> installed = dependencies_.guard.speechCheck(
      kInstallCheckSubject, kInstallCheckLimit,
      [this] { return dependencies_.isInstalled(dependencies_.knownManifest()); });
  return installed.value_or(false);
}

void SharedRecognizer::prepare(const ProgressCallback& progress) {
  if (currentEngine() == DictationEngine::onnx) openOnnxIfNeeded();
  try {
    preparation_.prepare(progress);
  } catch (const CancellationError&) {
    throw CancellationError();
  }
}

void SharedRecognizer::cancelPreparation() { preparation_.cancel(); }

void SharedRecognizer::removeModel() {
  preparation_.reset();
  loadedRevision_.clear();
  dependencies_.uninstall(dependencies_.knownManifest());
}

SherpaRecognizer SharedRecognizer::preparedTransducer() const {
  std::optional<TransducerModelSet> loaded = preparation_.current();
  if (!loaded) throw SharedRecognizerError::notPrepared();
  return loaded->recognizer;
}

void SharedRecognizer::noteFinalRecognition() {
  state_.withLock([](State& state) {
    state.lastVocabularyDecision =
        VocabularyDecision{static_cast<std::int64_t>(state.vocabulary.size()), 0, 0.0f, false};
  });
}

RecognizedAudio SharedRecognizer::recognize(const SherpaRecognizer& recognizer, std::span<const float> samples) {
  std::lock_guard decoding(decoding_);
  return recognizer.recognize(samples);
}

RecognizedAudio SharedRecognizer::transcribeSamples(std::span<const float> samples, RecognitionPurpose purpose) {
  if (currentEngine() == DictationEngine::onnx) {
    if (purpose == RecognitionPurpose::final) noteFinalRecognition();
    return recognize(openOnnxIfNeeded(), samples);
  }
  const SherpaRecognizer transducer = preparedTransducer();
  if (purpose == RecognitionPurpose::final) noteFinalRecognition();
  return recognize(transducer, samples);
}

RecognizedAudio SharedRecognizer::transcribeFile(const std::filesystem::path& file) {
  if (currentEngine() == DictationEngine::onnx) {
    const SherpaRecognizer onnx = openOnnxIfNeeded();
    const std::vector<float> samples = AudioFileReader::readSamples(file);
    noteFinalRecognition();
    return recognize(onnx, samples);
  }
  preparedTransducer();  // not prepared: refused before the file is read
  const std::vector<float> samples = AudioFileReader::readSamples(file);
  return transcribeSamples(samples, RecognitionPurpose::final);
}

void SharedRecognizer::setConfigOverride(std::optional<SlidingWindowSettings> settings) {
  state_.withLock([&](State& state) { state.configOverride = std::move(settings); });
}

std::optional<SlidingWindowSettings> SharedRecognizer::configOverride() const {
  return state_.withLock([](const State& state) { return state.configOverride; });
}

SlidingWindowSettings SharedRecognizer::activeConfig() const {
  return configOverride().value_or(SlidingWindowSettings::dictation());
}

std::shared_ptr<SlidingWindowRecognizing> SharedRecognizer::windowRecognizer(const TransducerModelSet& models,
                                                                             const SlidingWindowSettings& settings) {
  return std::make_shared<TransducerWindowRecognizer>(
      settings, [this, transducer = models.recognizer](std::span<const float> samples) {
        return recognize(transducer, samples);
      });
}

std::shared_ptr<SlidingWindowRecognizing> SharedRecognizer::makeManager(const TransducerModelSet& models,
                                                                        RecognitionPurpose purpose) {
  return makeManager(models, purpose, activeConfig());
}

std::shared_ptr<SlidingWindowRecognizing> SharedRecognizer::makeManager(const TransducerModelSet& models,
                                                                        RecognitionPurpose purpose,
                                                                        const SlidingWindowSettings& settings) {
  if (purpose == RecognitionPurpose::final) noteFinalRecognition();
  return windowRecognizer(models, settings);
}

std::shared_ptr<SlidingWindowRecognizing> SharedRecognizer::liveSubtitleEngine(
    const std::optional<std::string>& language) {
  const std::optional<TransducerModelSet> loaded = preparation_.current();
  if (!loaded) throw SharedRecognizerError::notPrepared();
  SlidingWindowSettings settings = SlidingWindowSettings::liveSubtitles();
  settings.languageHint = language;
  return windowRecognizer(*loaded, settings);
}

std::unique_ptr<DictationWindowSession> SharedRecognizer::makeDictationWindowSession(
    DictationWindowSession::ProgressSink onProgress) {
  if (currentEngine() == DictationEngine::onnx) return nullptr;
  const std::optional<TransducerModelSet> loaded = preparation_.current();
  if (!loaded) return nullptr;
  // Read once, so the session's geometry is its recogniser's.
  const SlidingWindowSettings settings = activeConfig();
  auto session = std::make_unique<DictationWindowSession>(makeManager(*loaded, RecognitionPurpose::final, settings),
                                                          settings, true, 3.0, &Clocks::monotonicSeconds,
                                                          std::move(onProgress));
  session->start();
  return session;
}

RecurrentDraftResult SharedRecognizer::recognizeLivePhraseDraft(std::span<const float> samples,
                                                               const std::optional<std::string>& language) {
  // Released on every path when it goes out of scope.
  return RecurrentDraftResult::of(SlidingWindowTranscription::run(liveSubtitleEngine(language), samples));
}

std::optional<RecognizedAudio> SharedRecognizer::recognizeDraftIfCoreML(std::span<const float> samples) {
  if (currentEngine() == DictationEngine::onnx) return std::nullopt;
  return transcribeSamples(samples, RecognitionPurpose::draft);
}

void SharedRecognizer::setVocabulary(std::vector<Term> vocabulary) {
  state_.withLock([&](State& state) { state.vocabulary = std::move(vocabulary); });
}

std::vector<Term> SharedRecognizer::vocabulary() const {
  return state_.withLock([](const State& state) { return state.vocabulary; });
}

std::optional<VocabularyDecision> SharedRecognizer::lastVocabularyDecision() const {
  return state_.withLock([](const State& state) { return state.lastVocabularyDecision; });
}

const std::string& SharedRecognizer::vadReportVersion() {
  static const std::string version = PinnedAudioModels::silero().reportVersion();
  return version;
}

void SharedRecognizer::updateModel(const PinnedModelManifest& model, const ProgressCallback& progress) {
  std::lock_guard updating(updating_);
  if (loadedRevision_.current() == model.revision) {
    if (progress) progress(1.0);
    return;
  }
  preparation_.replace(dependencies_.installAndLoad(model, progress, {}));
}

}  // namespace zandurex
