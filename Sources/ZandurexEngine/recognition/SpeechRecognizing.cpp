#include "recognition/SpeechRecognizing.h"

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "recognition/AudioFileReader.h"
#include "recognition/WavFileWriter.h"

namespace zandurex {
namespace {

// A random (version 4) UUID in its canonical upper-case form.
std::string randomUuid() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  std::array<unsigned char, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t word = generator();
    for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  char hex[3];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
    text += hex;
  }
  return text;
}

// Removes the file when the call ends, however it ends.
struct TemporaryFile {
  std::filesystem::path path;
  ~TemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

}  // namespace

RecognizedAudio SpeechRecognizing::transcribeSamples(std::span<const float> samples) const {
  const TemporaryFile file{std::filesystem::temp_directory_path() / ("recognize-" + randomUuid() + ".wav")};
  WavFileWriter::write(samples, AudioFileReader::kSampleRate, file.path);
  return transcribeFile(file.path);
}

}  // namespace zandurex
