#pragma once
// The one owner of the voice-activity model: it installs the pinned Silero
// snapshot and opens the streaming detector once, shared by every chunk
// buffer of dictation, subtitles and meetings.
//
// Threading: any thread; loaded blocks (the first call installs and loads),
// so never call it from the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <stop_token>

#include "models/PinnedModelManifest.h"
#include "shared/SharedPreparation.h"
#include "vad/VoiceActivityDetecting.h"

namespace zandurex {

class ModelStore;

class SharedVadLoader {
 public:
  using Detector = std::shared_ptr<const VoiceActivityDetecting>;
  using Install =
      std::function<std::filesystem::path(const PinnedModelManifest&, const ProgressCallback&, std::stop_token)>;
  using Load = std::function<Detector(const std::filesystem::path&)>;
  using Uninstall = std::function<void(const PinnedModelManifest&)>;

  // The installed model file could not be opened as a detector.
  struct ModelNotOpened : std::runtime_error {
    explicit ModelNotOpened(const std::filesystem::path& file)
        : std::runtime_error("модель VAD не открылась: " + file.string()) {}
  };

  SharedVadLoader(PinnedModelManifest manifest, Install install, Load load,
                  std::function<bool(const PinnedModelManifest&)> isInstalled, Uninstall uninstall);

  // Installs the manifest through the store, straight to the installer
  // without the cross-process lock, and opens its first file (the Silero
  // ONNX model). The store outlives the loader.
  static std::unique_ptr<SharedVadLoader> standard(const ModelStore& store, PinnedModelManifest sileroManifest);

  // True once loaded (even if the files went away since), else whether the
  // manifest is installed. Never throws.
  bool isDownloaded() const;

  // The shared detector, installing and loading it on first use; concurrent
  // callers share one preparation. Throws the install's errors,
  // ModelNotOpened, or CancellationError; nothing is kept after a failure.
  Detector loaded(const ProgressCallback& progress = {});

  // Cancels a running preparation; a loaded detector stays.
  void cancelPreparation() { preparation_.cancel(); }

  // Drops the shared detector (sessions holding it keep theirs) and deletes
  // the installed model. Throws the store's errors.
  void removeModel();

 private:
  const PinnedModelManifest manifest_;
  const std::function<bool(const PinnedModelManifest&)> isInstalled_;
  const Uninstall uninstall_;
  SharedPreparation<Detector> preparation_;
};

}  // namespace zandurex
