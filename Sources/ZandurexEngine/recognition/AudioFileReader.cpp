#include "recognition/AudioFileReader.h"

#include <samplerate.h>
#include <sndfile.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "recognition/ParakeetRecognizerError.h"

namespace zandurex {
namespace {

std::vector<float> resampled(const std::vector<float>& samples, int rate) {
  if (rate == AudioFileReader::kSampleRate || samples.empty()) return samples;
  const double ratio = static_cast<double>(AudioFileReader::kSampleRate) / rate;
  std::vector<float> output(static_cast<std::size_t>(static_cast<double>(samples.size()) * ratio) + 1);
  SRC_DATA data{};
  data.data_in = samples.data();
  data.input_frames = static_cast<long>(samples.size());
  data.data_out = output.data();
  data.output_frames = static_cast<long>(output.size());
  data.src_ratio = ratio;
  if (const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1); error != 0) {
    throw std::runtime_error(std::string("resampling failed: ") + src_strerror(error));
  }
  output.resize(static_cast<std::size_t>(data.output_frames_gen));
  return output;
}

}  // namespace

std::vector<float> AudioFileReader::readSamples(const std::filesystem::path& file) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
  if (!sound || info.channels < 1 || info.samplerate < 1) throw ParakeetRecognizerError::unreadableAudio(file);

  std::vector<float> frames(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sound.get(), frames.data(), info.frames);
  if (read < 0 || (read < info.frames && sf_error(sound.get()) != SF_ERR_NO_ERROR)) {
    throw std::runtime_error(std::string("reading audio failed: ") + sf_strerror(sound.get()));
  }
  std::vector<float> mono(static_cast<std::size_t>(read));
  for (std::size_t frame = 0; frame < mono.size(); ++frame) {
    float sum = 0;
    for (int channel = 0; channel < info.channels; ++channel) {
      sum += frames[frame * static_cast<std::size_t>(info.channels) + static_cast<std::size_t>(channel)];
    }
    mono[frame] = sum / static_cast<float>(info.channels);
  }
  return resampled(mono, info.samplerate);
}

}  // namespace zandurex
