#include "audio/AudioCapture.h"

#include <utility>

#include "audio/AudioSourceFailure.h"
#include "audio/LazyAudioBufferConverter.h"

namespace zandurex {

struct AudioCapture::SamplesRoute {
  LazyAudioBufferConverter converter;
  SamplesHandler onSamples;
};

AudioCapture::AudioCapture() = default;
AudioCapture::~AudioCapture() = default;

CaptureStart AudioCapture::startSamples(SamplesHandler onSamples, CaptureEndHandler onEnd) {
  const OwnedPCMFormat source = format();
  if (!AudioBufferConverter::make(source)) {
    throw AudioSourceFailure::formatNotConvertible(source.description());
  }
  auto route = std::make_shared<SamplesRoute>();
  route->onSamples = std::move(onSamples);
  const CaptureStart outcome = startBlocks(
      [route](OwnedPCMBlock block) {
        AudioBufferConverter* converter = route->converter.resolved(block.format);
        if (converter == nullptr) return;
        std::vector<float> samples = converter->convert(block);
        if (!samples.empty()) route->onSamples(std::move(samples));
      },
      std::move(onEnd));
  if (outcome == CaptureStart::started) samples_ = std::move(route);
  return outcome;
}

void AudioCapture::stop() {
  stopCapture();
  if (auto route = std::exchange(samples_, nullptr)) {
    std::vector<float> tail = route->converter.flush();
    if (!tail.empty()) route->onSamples(std::move(tail));
  }
}

}  // namespace zandurex
