#include "audio/LazyAudioBufferConverter.h"

#include "audio/AudioJournal.h"

namespace zandurex {

AudioBufferConverter* LazyAudioBufferConverter::resolved(
    const std::optional<OwnedPCMFormat>& format) {
  if (converter_) return converter_.get();
  if (!failedPermanently_ && format) converter_ = AudioBufferConverter::make(*format);
  if (!converter_) failedPermanently_ = true;
  return converter_.get();
}

std::vector<float> LazyAudioBufferConverter::convert(const OwnedPCMBlock& block) {
  AudioBufferConverter* converter = resolved(block.format);
  if (converter == nullptr) {
    if (!failureReported_) {
      failureReported_ = true;
      AudioJournal::log("конвертер: формат первого блока не сводится к целевому");
    }
    return {};
  }
  return converter->convert(block);
}

std::vector<float> LazyAudioBufferConverter::flush() {
  return converter_ ? converter_->flush() : std::vector<float>{};
}

}  // namespace zandurex
