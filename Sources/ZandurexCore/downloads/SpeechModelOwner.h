#pragma once

#include <exception>
#include <functional>
#include <stop_token>

#include "downloads/DownloadDriver.h"

namespace zandurex {

// What the owner of one speech model (the shared recogniser, its CTC step,
// the voice-activity loader, the speaker loader) offers the download manager.
// Each operation runs on the owner's own executor and calls its completion
// once, from any thread.
class SpeechModelOwner {
 public:
  virtual ~SpeechModelOwner() = default;

  // Installed and usable; false on any failure or time-out, never an error.
  virtual void isDownloaded(std::function<void(bool)> done) = 0;
  // Installs if needed and opens the model; completes with null, the install
  // or load error, or CancellationError after a stop request.
  virtual void prepare(std::stop_token stop, ProgressCallback progress,
                       std::function<void(std::exception_ptr)> done) = 0;
  virtual void cancelPreparation(std::function<void()> done) = 0;
  // Unloads the model and deletes its installed files, so that a removed
  // model really frees its space.
  virtual void removeModel(std::function<void()> done) = 0;
};

}  // namespace zandurex
