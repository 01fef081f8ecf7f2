#pragma once
// Writes samples as a RIFF/WAVE file of one channel of 32-bit IEEE floats,
// for engines that read only files. Stateless; any thread.
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace zandurex {

class WavFileWriterError : public std::runtime_error {
 public:
  static WavFileWriterError cannotCreateFile(const std::filesystem::path& file) {
    return WavFileWriterError("Не удалось создать WAV: " + file.string());
  }

 private:
  using std::runtime_error::runtime_error;
};

class WavFileWriter {
 public:
  WavFileWriter() = delete;

  // Zero samples give a valid file holding only the header. A file that
  // cannot be created or written throws WavFileWriterError::cannotCreateFile;
  // a file already created stays on disk after a failed write.
  static void write(std::span<const float> samples, double sampleRate, const std::filesystem::path& file);
};

}  // namespace zandurex
