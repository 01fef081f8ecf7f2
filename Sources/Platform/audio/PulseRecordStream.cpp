#include "audio/PulseRecordStream.h"

#include <pulse/error.h>

#include <cmath>

#include "audio/AudioServerError.h"

namespace zandurex {

namespace {

// About 10 ms per read: small enough for the HUD, large enough for the server.
constexpr double fragmentSeconds = 0.01;

}  // namespace

PulseRecordStream::PulseRecordStream(std::shared_ptr<PulseContext> context,
                                     std::string sourceName, OwnedPCMFormat format,
                                     std::optional<std::uint32_t> monitoredStream,
                                     Contexts contexts)
    : context_(std::move(context)),
      sourceName_(std::move(sourceName)),
      format_(format),
      monitoredStream_(monitoredStream),
      contexts_(std::move(contexts)) {}

PulseRecordStream::~PulseRecordStream() { stop(); }

void PulseRecordStream::start(CaptureIOProc& proc) {
  PulseContext::Lock lock(*context_);
  pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(format_.sampleRate),
                      static_cast<std::uint8_t>(format_.channelCount)};
  stream_ = pa_stream_new(context_->context(), "Zandurex", &spec, nullptr);
  if (stream_ == nullptr) throw AudioServerError(context_->lastError(), contexts_.creation);
  if (monitoredStream_ && pa_stream_set_monitor_stream(stream_, *monitoredStream_) < 0) {
    const auto error = context_->lastError();
    release();
    throw AudioServerError(error, contexts_.creation);
  }
  proc_ = &proc;
  pa_stream_set_read_callback(stream_, &PulseRecordStream::onRead, this);
  pa_stream_set_state_callback(stream_, &PulseRecordStream::onState, this);

  pa_buffer_attr attributes{};
  attributes.maxlength = static_cast<std::uint32_t>(-1);
  attributes.fragsize = static_cast<std::uint32_t>(
      std::lround(format_.sampleRate * fragmentSeconds) * format_.bytesPerFrame());
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
  if (pa_stream_connect_record(stream_, sourceName_.c_str(), &attributes, flags) < 0) {
    const auto error = context_->lastError();
    release();
    throw AudioServerError(error, contexts_.start);
  }
  for (;;) {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) return;
    if (!PA_STREAM_IS_GOOD(state)) {
      const auto error = context_->lastError();
      release();
      throw AudioServerError(error == PA_OK ? PA_ERR_NOENTITY : error, contexts_.start);
    }
    context_->wait();
  }
}

std::optional<OwnedPCMFormat> PulseRecordStream::runningFormat() {
  PulseContext::Lock lock(*context_);
  if (stream_ == nullptr) return std::nullopt;
  const pa_sample_spec* spec = pa_stream_get_sample_spec(stream_);
  if (spec == nullptr || spec->format != PA_SAMPLE_FLOAT32NE) return std::nullopt;
  return OwnedPCMFormat{PcmSampleFormat::float32, true, spec->channels,
                        static_cast<double>(spec->rate)};
}

void PulseRecordStream::stop() {
  PulseContext::Lock lock(*context_);
  release();
}

void PulseRecordStream::release() {
  if (stream_ == nullptr) return;
  // Without callbacks first, so our own disconnect is not reported as an end.
  pa_stream_set_read_callback(stream_, nullptr, nullptr);
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
  proc_ = nullptr;
}

// The server's thread, lock held: peek, copy through the proc, drop.
void PulseRecordStream::onRead(pa_stream* stream, std::size_t, void* self) {
  auto* owner = static_cast<PulseRecordStream*>(self);
  while (pa_stream_readable_size(stream) > 0) {
    const void* data = nullptr;
    std::size_t bytes = 0;
    if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) return;
    // Null data with a size is a hole: audio the server lost.
    if (owner->proc_ != nullptr) owner->proc_->deliver(data, bytes);
    pa_stream_drop(stream);
  }
}

void PulseRecordStream::onState(pa_stream* stream, void* self) {
  auto* owner = static_cast<PulseRecordStream*>(self);
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && owner->proc_ != nullptr) {
    owner->proc_->streamEnded(pa_context_errno(pa_stream_get_context(stream)));
  }
  owner->context_->signal();
}

}  // namespace zandurex
