#include "recognition/WavFileWriter.h"

#include <sndfile.h>

#include <cmath>
#include <memory>

namespace zandurex {

void WavFileWriter::write(std::span<const float> samples, double sampleRate, const std::filesystem::path& file) {
  SF_INFO info{};
  info.samplerate = static_cast<int>(std::lround(sampleRate));
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_WRITE, &info), &sf_close);
  if (!sound) throw WavFileWriterError::cannotCreateFile(file);
  if (samples.empty()) return;
  const auto count = static_cast<sf_count_t>(samples.size());
  if (sf_writef_float(sound.get(), samples.data(), count) != count) throw WavFileWriterError::cannotCreateFile(file);
}

}  // namespace zandurex
