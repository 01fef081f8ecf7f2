#include <chrono>
#include <exception>
#include <utility>

#include "Dictation/DictationChunkTask.h"
#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"
#include "concurrency/CancellationError.h"
#include "concurrency/MainQueue.h"
#include "downloads/DownloadManager.h"
#include "speech/RecognitionFailureMessage.h"

namespace zandurex {

namespace {

// How long a chunk whose model was not ready holds the chain, so that the
// failure stays readable before the next chunk tries again.
constexpr std::chrono::milliseconds readinessHold{2000};

}  // namespace

// The speech model must be downloaded and loaded before a chunk is
// recognised; the HUD says so while it downloads.
void DictationController::checkReadiness(const std::shared_ptr<ChunkTask>& task, std::function<void()> ready,
                                         std::function<void(const RecognitionReadinessFailure&)> failed) {
  auto& downloads = *dependencies_.downloads;
  const bool wasReady = downloads.state(DownloadResource::parakeet).kind() == DownloadState::Kind::ready;
  if (!wasReady) sessionIndicator().showDownloading(DownloadResource::parakeet.id, false);
  DownloadManager::PrepareOptions options;
  options.cancellation = task->cancel.get_token();
  downloads.prepare(
      DownloadResource::parakeet, options,
      [this, alive = std::weak_ptr(lifetime_), task, wasReady, ready = std::move(ready),
       failed = std::move(failed)](bool prepared) {
        if (!alive.lock()) return;
        if (!wasReady) sessionIndicator().endDownloading();
        if (task->cancel.stop_requested()) {
          failed(RecognitionReadinessFailure::cancelled());
        } else if (prepared) {
          loadModel(task, ready, failed);
        } else {
          const auto state = dependencies_.downloads->state(DownloadResource::parakeet);
          if (state.kind() == DownloadState::Kind::failed && !state.reason().empty()) {
            failed(RecognitionReadinessFailure::downloadFailed(state.reason()));
          } else {
            failed(RecognitionReadinessFailure::cancelled());
          }
        }
      });
}

void DictationController::loadModel(const std::shared_ptr<ChunkTask>& task, std::function<void()> ready,
                                    std::function<void(const RecognitionReadinessFailure&)> failed) {
  offMain([this, prepare = dependencies_.recognizer.prepare, token = task->cancel.get_token(), ready = std::move(ready),
           failed = std::move(failed)] {
    try {
      prepare(token);
      return std::function<void()>(ready);
    } catch (const CancellationError&) {
      return std::function<void()>([failed] { failed(RecognitionReadinessFailure::cancelled()); });
    } catch (const std::exception& error) {
      return std::function<void()>([this, failed, what = std::string(error.what())] {
        journal("надиктовка: модель не открылась в память — " + what);
        failed(RecognitionReadinessFailure::loadFailed());
      });
    }
  });
}

void DictationController::reportReadinessFailure(const std::shared_ptr<ChunkTask>& task,
                                                 const RecognitionReadinessFailure& failure,
                                                 std::function<void()> then) {
  auto& panel = sessionIndicator();
  if (failure.kind() == RecognitionReadinessFailure::Kind::downloadFailed) {
    panel.showRawMessage(failure.text());
  } else if (failure.kind() == RecognitionReadinessFailure::Kind::loadFailed) {
    if (const auto key = RecognitionFailureMessage::lookup(RecognitionFailureReason::loadFailed).messageKey) {
      panel.showMessage(*key);
    }
  }
  journal("надиктовка: модели распознавания не готовы — " + failure.description());
  if (generation_ == task->generation) recognitionFailed_ = true;
  if (session_.pressMode == DictationPressMode::secretary) {
    then();
    return;
  }
  // The hold ends early when the chunk is cancelled; whichever comes first
  // ends the chunk, once.
  auto once = std::make_shared<std::function<void()>>(std::move(then));
  auto fire = [once] {
    if (auto step = std::exchange(*once, nullptr)) step();
  };
  auto& queue = dependencies_.mainQueue;
  const TimerId timer = queue.after(readinessHold, [alive = std::weak_ptr(lifetime_), fire] {
    if (alive.lock()) fire();
  });
  task->cutHold.emplace(task->cancel.get_token(), [this, &queue, timer, fire] {
    queue.cancel(timer);
    onMain(fire);
  });
}

}  // namespace zandurex
