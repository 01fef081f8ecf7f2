#include "Platform/audio/SoundFiles.h"

#include <sndfile.h>

#include <cmath>
#include <stdexcept>

namespace zandurex::test {

Sound readSound(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) throw std::runtime_error("cannot read " + path.string());
  Sound sound;
  sound.channels = info.channels;
  sound.rate = info.samplerate;
  sound.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(file, sound.samples.data(), info.frames);
  sf_close(file);
  return sound;
}

void writeSound(const std::filesystem::path& path, const Sound& sound) {
  SF_INFO info{};
  info.channels = sound.channels;
  info.samplerate = sound.rate;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  sf_writef_float(file, sound.samples.data(),
                  static_cast<sf_count_t>(sound.samples.size() / sound.channels));
  sf_close(file);
}

std::vector<double> envelope(const std::vector<float>& mono, std::size_t frameLength) {
  std::vector<double> levels;
  for (std::size_t at = 0; at + frameLength <= mono.size(); at += frameLength) {
    double sum = 0;
    for (std::size_t i = at; i < at + frameLength; ++i) sum += double(mono[i]) * mono[i];
    const double meanSquare = sum / static_cast<double>(frameLength);
    levels.push_back(meanSquare > 1e-12 ? 10 * std::log10(meanSquare) : -120);
  }
  return levels;
}

}  // namespace zandurex::test
