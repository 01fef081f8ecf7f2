#pragma once
// The one speech recogniser of the application, created once at launch and
// kept for the whole process. It prepares the pinned transducer once for
// every caller and recognises audio for final and draft purposes with it, or
// with the model of the ONNX model folder when that engine is selected.
//
// Threading: every member may be called from any thread. prepare,
// transcribeSamples, transcribeFile, recognizeDraftIfCoreML, openOnnxIfNeeded,
// isDownloaded and updateModel block (loads take seconds, recognitions as long
// as the decode): call them from a worker, never from the main thread.
// Recognitions decode one piece at a time; keeping dictation, meetings and
// subtitles apart is the work scheduler's duty. An engine switch applies to
// operations that start after it.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "concurrency/KolviMutex.h"
#include "models/PinnedModelManifest.h"
#include "models/TransducerModelSet.h"
#include "live/LivePhraseDraftRecognizing.h"
#include "live/SlidingWindowRecognizing.h"
#include "live/SlidingWindowSettings.h"
#include "recognition/RecognizedAudio.h"
#include "settings/values/DictationEngine.h"
#include "shared/LoadedRevision.h"
#include "shared/RecognitionCompute.h"
#include "shared/RecognitionPurpose.h"
#include "shared/SharedPreparation.h"
#include "shared/VocabularyDecision.h"
#include "speech/Term.h"
#include "window/DictationWindowSession.h"

namespace zandurex {

class ModelLoadCheck;
class ModelStore;
class ServiceCallGuard;

class SharedRecognizer {
 public:
  using InstallAndLoad =
      std::function<TransducerModelSet(const PinnedModelManifest&, const ProgressCallback&, std::stop_token)>;

  // The recogniser's collaborators; the referenced objects outlive it.
  struct Dependencies {
    std::function<PinnedModelManifest()> manifestSource;  // the transducer to prepare
    std::function<PinnedModelManifest()> knownManifest;   // the one whose installation isDownloaded checks
    InstallAndLoad installAndLoad;                    // also used by updateModel
    std::function<bool(const PinnedModelManifest&)> isInstalled;
    ServiceCallGuard& guard;
    std::filesystem::path onnxDirectory;  // the ONNX model folder
    const ModelLoadCheck& onnxCheck;      // test load of that folder, which no installer checked
    std::function<void(const PinnedModelManifest&)> uninstall;  // deletes an installed snapshot
  };

  // The composition root's collaborators: the transducer is installed through
  // the model store and loaded from the installed folder (or the developer
  // folder, test-loaded through `check`).
  static Dependencies standardDependencies(const ModelStore& store, const ModelLoadCheck& check,
                                           ServiceCallGuard& guard, std::filesystem::path onnxDirectory,
                                           std::function<PinnedModelManifest()> manifestSource,
                                           std::function<PinnedModelManifest()> knownManifest);

  // The model name recorded with each finished dictation.
  static constexpr std::string_view modelSlug = "parakeet-tdt-v3";

  explicit SharedRecognizer(Dependencies dependencies);

  SharedRecognizer(const SharedRecognizer&) = delete;
  SharedRecognizer& operator=(const SharedRecognizer&) = delete;

  void setEngine(DictationEngine engine);
  DictationEngine currentEngine() const;

  // The opened ONNX engine, opening it on first use. Throws
  // SharedRecognizerError::onnxModelMissing when the folder holds no complete
  // model, and the engine's and the test load's errors unchanged.
  SherpaRecognizer openOnnxIfNeeded();

  // With the ONNX engine selected, both it and the transducer must be ready.
  bool isPrepared() const;
  // Never throws: a slow or failing installation check answers false.
  bool isDownloaded();
  // Opens the ONNX engine when selected, then shares the one transducer load.
  // Throws the load's errors; a cancelled load throws CancellationError.
  void prepare(const ProgressCallback& progress = {});
  void cancelPreparation();
  // Unloads the transducer and deletes the installed snapshot of the known
  // manifest, so that a removed model really frees its space; the next
  // prepare installs it again. Throws the store's errors.
  void removeModel();

  // 16 kHz mono samples. Throws SharedRecognizerError::notPrepared when the
  // transducer is needed and not loaded, and the engines' errors.
  RecognizedAudio transcribeSamples(std::span<const float> samples, RecognitionPurpose purpose);
  // Always a final recognition; also throws the audio reader's errors.
  RecognizedAudio transcribeFile(const std::filesystem::path& file);
  // The live draft's recognition: none while the ONNX engine is selected.
  std::optional<RecognizedAudio> recognizeDraftIfCoreML(std::span<const float> samples);

  // Window settings that replace the dictation's as a whole for window
  // recognisers made afterwards; none returns to the dictation's. Recognisers
  // already made keep theirs.
  void setConfigOverride(std::optional<SlidingWindowSettings> settings);
  std::optional<SlidingWindowSettings> configOverride() const;

  // A new, not yet started window recogniser over `models` with the override
  // or else the dictation's settings, decoding through this recogniser. A
  // final one records the vocabulary decision, a draft one nothing.
  std::shared_ptr<SlidingWindowRecognizing> makeManager(const TransducerModelSet& models, RecognitionPurpose purpose);

  // A new, not yet started window recogniser over the loaded transducer with
  // the live-subtitle settings and `language` as hint, whatever the engine
  // choice, the override and the vocabulary. Throws
  // SharedRecognizerError::notPrepared when the transducer is not loaded.
  std::shared_ptr<SlidingWindowRecognizing> liveSubtitleEngine(const std::optional<std::string>& language);

  // A started window session for one dictation over the prepared transducer
  // (a final recogniser from makeManager); none while the ONNX engine is
  // selected or nothing is prepared. Throws the window recogniser's start
  // errors.
  std::unique_ptr<DictationWindowSession> makeDictationWindowSession(
      DictationWindowSession::ProgressSink onProgress = {});

  // A live phrase recognised again from its start through a live-subtitle
  // engine of its own, so no draft shares decoding state with another.
  // Throws SharedRecognizerError::notPrepared when the transducer is not
  // loaded, and the decode's errors.
  RecurrentDraftResult recognizeLivePhraseDraft(std::span<const float> samples,
                                                const std::optional<std::string>& language);

  // The vocabulary boost is unavailable here: final recognitions record the
  // number of terms with nothing prepared and no vocabulary model ready.
  void setVocabulary(std::vector<Term> vocabulary);
  std::vector<Term> vocabulary() const;
  std::optional<VocabularyDecision> lastVocabularyDecision() const;

  // Where recognition runs; any thread, without waiting for other members.
  RecognitionCompute recognitionCompute() const { return computeMirror_.current(); }
  // The transducer always runs on the processor here and no faster model set
  // is ever loaded behind it, so drafts are never held back for one.
  bool runsOnProcessorOnly() const { return false; }

  // Installs and loads another revision and puts it in place of the loaded
  // one; recognitions already running finish on the previous set. Updates
  // run one after another, so the loaded revision always names the loaded
  // model. An update to the loaded revision reports 1.0 and does nothing.
  // Throws the install's and load's errors; nothing changes then.
  void updateModel(const PinnedModelManifest& model, const ProgressCallback& progress = {});
  std::optional<std::string> loadedModelRevision() const { return loadedRevision_.current(); }
  std::optional<std::string> loadedParakeetRevision() const { return loadedModelRevision(); }

  // The pinned voice-activity model as problem reports name it; worked out
  // once, any thread.
  static const std::string& vadReportVersion();

 private:
  struct State {
    DictationEngine engine = DictationEngine::coreML;
    std::optional<SherpaRecognizer> onnx;
    std::vector<Term> vocabulary;
    std::optional<VocabularyDecision> lastVocabularyDecision;
    std::optional<SlidingWindowSettings> configOverride;
  };

  SherpaRecognizer preparedTransducer() const;
  void noteFinalRecognition();
  RecognizedAudio recognize(const SherpaRecognizer& recognizer, std::span<const float> samples);
  SlidingWindowSettings activeConfig() const;
  std::shared_ptr<SlidingWindowRecognizing> windowRecognizer(const TransducerModelSet& models,
                                                             const SlidingWindowSettings& settings);
  std::shared_ptr<SlidingWindowRecognizing> makeManager(const TransducerModelSet& models, RecognitionPurpose purpose,
                                                        const SlidingWindowSettings& settings);

  const Dependencies dependencies_;
  LoadedRevision loadedRevision_;
  RecognitionComputeMirror computeMirror_;
  SharedPreparation<TransducerModelSet> preparation_;
  KolviMutex<State> state_;
  std::mutex onnxOpening_;  // one open of the ONNX folder at a time
  std::mutex decoding_;     // one decode at a time
  std::mutex updating_;     // one model update at a time
};

}  // namespace zandurex
