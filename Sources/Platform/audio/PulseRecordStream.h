#pragma once

#include <pulse/stream.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "audio/CaptureIOProc.h"
#include "audio/PulseContext.h"
#include "audio/RecordStream.h"

namespace zandurex {

// A record stream of 32-bit float frames from one source, or from one
// application's playing stream through its sink's monitor. It never moves to
// another device: when its device goes away the server ends it, which the
// proc hears as streamEnded.
class PulseRecordStream final : public RecordStream {
 public:
  struct Contexts {
    std::string creation;  // the stream cannot be made
    std::string start;     // the server refuses to record
  };

  // monitoredStream: the index of the sink input to record alone (its
  // source is then the sink's monitor).
  PulseRecordStream(std::shared_ptr<PulseContext> context, std::string sourceName,
                    OwnedPCMFormat format, std::optional<std::uint32_t> monitoredStream,
                    Contexts contexts);
  ~PulseRecordStream() override;

  void start(CaptureIOProc& proc) override;
  std::optional<OwnedPCMFormat> runningFormat() override;
  void stop() override;

 private:
  static void onRead(pa_stream* stream, std::size_t bytes, void* self);
  static void onState(pa_stream* stream, void* self);
  void release();  // lock held

  std::shared_ptr<PulseContext> context_;
  std::string sourceName_;
  OwnedPCMFormat format_;
  std::optional<std::uint32_t> monitoredStream_;
  Contexts contexts_;
  pa_stream* stream_ = nullptr;
  CaptureIOProc* proc_ = nullptr;  // set while the stream exists
};

}  // namespace zandurex
