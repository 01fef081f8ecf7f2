#pragma once
// Offers a speech model's blocking owner (the shared recogniser, the
// voice-activity loader, the speaker loader) to the download manager. The
// owner's operations block for seconds, so they run on the adapter's own
// workers and complete from there: installed checks and removals on one,
// preparations on another, so that a check never waits behind a download.
// A stop request on a preparation's token cancels the owner's preparation.
//
// Threading: every member may be called from any thread. Destroying the
// adapter cancels a running preparation and waits for the running
// operations; queued ones are dropped without completing, which only
// happens when the application quits.
#include <functional>
#include <memory>

#include "concurrency/SerialExecutor.h"
#include "downloads/SpeechModelOwner.h"

namespace zandurex {

class SharedRecognizer;
class SharedVadLoader;
class SpeakerDiarizerLoader;

class BlockingModelOwner final : public SpeechModelOwner {
 public:
  struct Operations {
    std::function<bool()> isDownloaded;  // never throws
    std::function<void(const ProgressCallback&)> prepare;
    std::function<void()> cancelPreparation;  // returns at once
    std::function<void()> removeModel;
  };

  explicit BlockingModelOwner(Operations operations);

  // The owners live as long as the adapters made over them.
  static std::unique_ptr<BlockingModelOwner> of(SharedRecognizer& recognizer);
  static std::unique_ptr<BlockingModelOwner> of(SharedVadLoader& vad);
  static std::unique_ptr<BlockingModelOwner> of(SpeakerDiarizerLoader& speaker);

  void isDownloaded(std::function<void(bool)> done) override;
  void prepare(std::stop_token stop, ProgressCallback progress, std::function<void(std::exception_ptr)> done) override;
  void cancelPreparation(std::function<void()> done) override;
  // A removal that fails is logged; the manager only learns that it ended.
  void removeModel(std::function<void()> done) override;

 private:
  const Operations operations_;
  SerialExecutor preparations_;
  SerialExecutor checks_;  // last: its running check ends before the operations go
};

}  // namespace zandurex
