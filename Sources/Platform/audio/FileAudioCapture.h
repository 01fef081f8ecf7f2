#pragma once

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <mutex>

#include "audio/AudioCapture.h"
#include "concurrency/SerialExecutor.h"

namespace zandurex {

// Plays an audio file as if it were a live capture: 100 ms blocks of 32-bit
// float frames in the file's rate and channels, one every 100 ms in real
// time, on a worker of its own, until the end of the file. Read errors end
// the playback silently.
//
// A start while the file plays, or after it ended but before stop(), starts
// nothing and says so.
class FileAudioCapture final : public AudioCapture {
 public:
  // Throws SystemFailure::notAvailable when the file cannot be opened as audio.
  explicit FileAudioCapture(const std::filesystem::path& path);
  ~FileAudioCapture() override;

  OwnedPCMFormat format() const override { return format_; }
  CaptureStart startBlocks(CaptureIOProc::BlockHandler onBlock,
                           CaptureEndHandler onEnd = {}) override;

 protected:
  void stopCapture() override;

 private:
  void play(std::stop_token stop, const CaptureIOProc::BlockHandler& onBlock);

  struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
  };

  std::unique_ptr<SNDFILE, FileCloser> file_;
  OwnedPCMFormat format_;
  std::mutex lock_;
  std::unique_ptr<SerialExecutor> timer_;  // recorded from start until stop
};

}  // namespace zandurex
