#include "audio/AudioBufferConverter.h"

#include <samplerate.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zandurex {

namespace {

constexpr double targetRate = 16000;
constexpr long flushFrames = 4096;

float sampleAt(const std::byte* bytes, PcmSampleFormat format, std::size_t index) {
  switch (format) {
    case PcmSampleFormat::float32: {
      float value;
      std::memcpy(&value, bytes + index * 4, 4);
      return value;
    }
    case PcmSampleFormat::float64: {
      double value;
      std::memcpy(&value, bytes + index * 8, 8);
      return static_cast<float>(value);
    }
    case PcmSampleFormat::int16: {
      std::int16_t value;
      std::memcpy(&value, bytes + index * 2, 2);
      return static_cast<float>(value) / 32768.0f;
    }
    case PcmSampleFormat::int32: {
      std::int32_t value;
      std::memcpy(&value, bytes + index * 4, 4);
      return static_cast<float>(static_cast<double>(value) / 2147483648.0);
    }
    case PcmSampleFormat::other:
      break;
  }
  return 0;
}

// The samples of a block as mono floats: the mean of its channels; nothing
// when the block holds less than it claims.
std::vector<float> monoSamples(const OwnedPCMBlock& block) {
  const OwnedPCMFormat& format = block.format;
  const std::size_t frames = block.frameCount;
  const std::uint32_t channels = format.channelCount;
  const std::size_t sampleBytes = format.bytesPerSample();
  if (channels == 0 || sampleBytes == 0) return {};
  // Every buffer must hold the frames it claims, or nothing is read.
  for (const auto& buffer : block.buffers) {
    if (buffer.bytes.size() < frames * buffer.channelCount * sampleBytes) return {};
  }
  std::vector<float> mono(frames, 0.0f);
  std::uint32_t channelsSeen = 0;
  for (const auto& buffer : block.buffers) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
      for (std::uint32_t channel = 0; channel < buffer.channelCount; ++channel) {
        mono[frame] += sampleAt(buffer.bytes.data(), format.sampleFormat,
                                frame * buffer.channelCount + channel);
      }
    }
    channelsSeen += buffer.channelCount;
  }
  if (channelsSeen != channels) return {};
  if (channels > 1) {
    for (float& sample : mono) sample /= static_cast<float>(channels);
  }
  return mono;
}

}  // namespace

std::unique_ptr<AudioBufferConverter> AudioBufferConverter::make(const OwnedPCMFormat& source) {
  if (!source.isUsable()) return nullptr;
  const double ratio = targetRate / source.sampleRate;
  if (!src_is_valid_ratio(ratio)) return nullptr;
  SRC_STATE* state = nullptr;
  if (source.sampleRate != targetRate) {
    int error = 0;
    state = src_new(SRC_SINC_MEDIUM_QUALITY, 1, &error);
    if (state == nullptr) return nullptr;
  }
  return std::unique_ptr<AudioBufferConverter>(new AudioBufferConverter(source, state));
}

AudioBufferConverter::AudioBufferConverter(const OwnedPCMFormat& source, SRC_STATE_tag* state)
    : source_(source), ratio_(targetRate / source.sampleRate), state_(state) {}

AudioBufferConverter::~AudioBufferConverter() {
  if (state_ != nullptr) src_delete(state_);
}

std::vector<float> AudioBufferConverter::convert(const OwnedPCMBlock& block) {
  const std::vector<float> mono = monoSamples(block);
  if (mono.empty()) return {};
  if (state_ == nullptr) return mono;
  return resampled(mono, false);
}

std::vector<float> AudioBufferConverter::flush() {
  if (state_ == nullptr) return {};
  std::vector<float> tail = resampled({}, true);
  src_reset(state_);
  return tail;
}

std::vector<float> AudioBufferConverter::resampled(const std::vector<float>& mono,
                                                  bool endOfInput) {
  // Room for the converted input and the filter's delay line.
  const auto capacity =
      endOfInput ? flushFrames
                 : static_cast<long>(std::ceil(ratio_ * static_cast<double>(mono.size()))) + 1024;
  std::vector<float> out;
  std::vector<float> chunk(static_cast<std::size_t>(capacity));
  std::size_t used = 0;
  // libsamplerate wants an input pointer even when there is no input.
  static const float nothing = 0;
  for (;;) {
    SRC_DATA data{};
    data.data_in = mono.empty() ? &nothing : mono.data() + used;
    data.input_frames = static_cast<long>(mono.size() - used);
    data.data_out = chunk.data();
    data.output_frames = capacity;
    data.src_ratio = ratio_;
    data.end_of_input = endOfInput ? 1 : 0;
    if (src_process(state_, &data) != 0) return {};
    out.insert(out.end(), chunk.begin(), chunk.begin() + data.output_frames_gen);
    used += static_cast<std::size_t>(data.input_frames_used);
    if (data.output_frames_gen == 0 && (used >= mono.size() || data.input_frames_used == 0)) {
      return out;
    }
  }
}

}  // namespace zandurex
