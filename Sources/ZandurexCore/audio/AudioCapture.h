#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "audio/CaptureIOProc.h"
#include "audio/OwnedPCMBlock.h"
#include "system/SystemFailure.h"

namespace zandurex {

class LazyAudioBufferConverter;

// Receives 16 kHz mono float samples; called from the capture's delivery
// thread (and, for the converter's tail, from the thread that stops).
using SamplesHandler = std::function<void(std::vector<float>)>;
// The capture ended on its own (the device or stream vanished).
using CaptureEndHandler = std::function<void(const SystemFailure&)>;

// A capture handed out as recognition samples (what the source lister opens).
class AudioCapturing {
 public:
  virtual ~AudioCapturing() = default;

  // Throws when the capture cannot start; see the implementation.
  virtual CaptureStart startSamples(SamplesHandler onSamples, CaptureEndHandler onEnd = {}) = 0;
  virtual void stop() = 0;
};

// A capture that delivers owned blocks in its own format: a device, an
// application's stream or a file. Samples are built on top of the blocks.
// Not thread-safe itself beyond what the implementation says; handlers must
// not stop the capture.
class AudioCapture : public AudioCapturing {
 public:
  AudioCapture();
  ~AudioCapture() override;

  // The format of the blocks delivered.
  virtual OwnedPCMFormat format() const = 0;

  // Delivers every captured block in order on the capture's delivery thread.
  virtual CaptureStart startBlocks(CaptureIOProc::BlockHandler onBlock,
                                   CaptureEndHandler onEnd = {}) = 0;

  // Converts the blocks to 16 kHz mono with one converter per start. Throws
  // AudioSourceFailure::formatNotConvertible before touching the device when
  // the format cannot be converted, else what startBlocks throws.
  CaptureStart startSamples(SamplesHandler onSamples, CaptureEndHandler onEnd = {}) override;

  // Stops the capture; samples still held by the converter are handed to the
  // samples handler on this thread.
  void stop() final;

 protected:
  virtual void stopCapture() = 0;

 private:
  struct SamplesRoute;
  std::shared_ptr<SamplesRoute> samples_;
};

}  // namespace zandurex
