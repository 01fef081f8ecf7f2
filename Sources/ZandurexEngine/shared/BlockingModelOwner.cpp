#include "shared/BlockingModelOwner.h"

#include <string>

#include "concurrency/CancellationError.h"
#include "logging/SystemLog.h"
#include "shared/SharedRecognizer.h"
#include "speaker/SpeakerDiarizerLoader.h"
#include "vad/SharedVadLoader.h"

namespace zandurex {

BlockingModelOwner::BlockingModelOwner(Operations operations) : operations_(std::move(operations)) {}

std::unique_ptr<BlockingModelOwner> BlockingModelOwner::of(SharedRecognizer& recognizer) {
  return std::make_unique<BlockingModelOwner>(
      Operations{[&recognizer] { return recognizer.isDownloaded(); },
                 [&recognizer](const ProgressCallback& progress) { recognizer.prepare(progress); },
                 [&recognizer] { recognizer.cancelPreparation(); }, [&recognizer] { recognizer.removeModel(); }});
}

std::unique_ptr<BlockingModelOwner> BlockingModelOwner::of(SharedVadLoader& vad) {
  // The loaded detector stays with the loader; the manager needs none.
  return std::make_unique<BlockingModelOwner>(Operations{
      [&vad] { return vad.isDownloaded(); }, [&vad](const ProgressCallback& progress) { vad.loaded(progress); },
      [&vad] { vad.cancelPreparation(); }, [&vad] { vad.removeModel(); }});
}

std::unique_ptr<BlockingModelOwner> BlockingModelOwner::of(SpeakerDiarizerLoader& speaker) {
  return std::make_unique<BlockingModelOwner>(
      Operations{[&speaker] { return speaker.isDownloaded(); },
                 [&speaker](const ProgressCallback& progress) { speaker.prepare(progress); },
                 [&speaker] { speaker.cancelPreparation(); }, [&speaker] { speaker.removeModel(); }});
}

void BlockingModelOwner::isDownloaded(std::function<void(bool)> done) {
  checks_.post([this, done = std::move(done)] { done(operations_.isDownloaded()); });
}

void BlockingModelOwner::prepare(std::stop_token stop, ProgressCallback progress,
                                 std::function<void(std::exception_ptr)> done) {
  preparations_.post(
      [this, stop = std::move(stop), progress = std::move(progress), done = std::move(done)](std::stop_token quitting) {
        std::exception_ptr failure;
        try {
          if (stop.stop_requested() || quitting.stop_requested()) throw CancellationError();
          const auto cancel = [this] { operations_.cancelPreparation(); };
          const std::stop_callback cancelling(stop, cancel);
          const std::stop_callback cancellingAtQuit(quitting, cancel);
          operations_.prepare(progress);
        } catch (...) {
          failure = std::current_exception();
        }
        done(failure);
      });
}

void BlockingModelOwner::cancelPreparation(std::function<void()> done) {
  operations_.cancelPreparation();
  done();
}

void BlockingModelOwner::removeModel(std::function<void()> done) {
  checks_.post([this, done = std::move(done)] {
    try {
      operations_.removeModel();
    } catch (const std::exception& error) {
      SystemLog::write("downloads", LogLevel::error, std::string("модель не удалилась: ") + error.what());
    }
    done();
  });
}

}  // namespace zandurex
