#include "recognition/SpeechRecognizing.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "recognition/AudioFileReader.h"
#include "recognition/ParakeetRecognizerError.h"
#include "recognition/WavFileWriter.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

// An engine that only reads files: it reports what reached it, or fails.
class FileOnlyEngine : public SpeechRecognizing {
 public:
  explicit FileOnlyEngine(bool fails) : fails_(fails) {}

  RecognizedAudio transcribeFile(const std::filesystem::path& file) const override {
    seenFile = file;
    seenSamples = AudioFileReader::readSamples(file);
    if (fails_) throw std::runtime_error("engine failed");
    return {"heard", {}};
  }

  mutable std::filesystem::path seenFile;
  mutable std::vector<float> seenSamples;

 private:
  bool fails_;
};

// Points the temporary folder at a private one for the test's duration.
class PrivateTemporaryFolder {
 public:
  PrivateTemporaryFolder() { ::setenv("TMPDIR", folder_.path().c_str(), 1); }
  ~PrivateTemporaryFolder() { ::unsetenv("TMPDIR"); }
  bool empty() const { return std::filesystem::is_empty(folder_.path()); }

 private:
  TemporaryFolder folder_;
};

TEST(WavFileWriterTest, WritesFloatSamplesThatReadBackExactly) {
  const TemporaryFolder folder;
  const std::vector<float> samples{0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 0.125f};

  WavFileWriter::write(samples, 16000, folder / "out.wav");

  SF_INFO info{};
  SNDFILE* file = sf_open((folder / "out.wav").c_str(), SFM_READ, &info);
  ASSERT_NE(file, nullptr);
  sf_close(file);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.samplerate, 16000);
  EXPECT_EQ(readWavFile((folder / "out.wav").string()).samples, samples);
}

TEST(WavFileWriterTest, NoSamplesGiveAValidEmptyFile) {
  const TemporaryFolder folder;
  WavFileWriter::write({}, 16000, folder / "empty.wav");
  const WavFile wav = readWavFile((folder / "empty.wav").string());
  EXPECT_EQ(wav.sampleRate, 16000);
  EXPECT_TRUE(wav.samples.empty());
}

TEST(WavFileWriterTest, UncreatableFileIsReportedWithItsPath) {
  const std::filesystem::path path = "/nonexistent-folder/out.wav";
  try {
    WavFileWriter::write(std::vector<float>{0.1f}, 16000, path);
    FAIL() << "no error";
  } catch (const WavFileWriterError& error) {
    EXPECT_STREQ(error.what(), "Не удалось создать WAV: /nonexistent-folder/out.wav");
  }
}

TEST(SpeechRecognizingTest, DefaultSampleTranscriptionGoesThroughATemporaryWav) {
  const PrivateTemporaryFolder temporary;
  const FileOnlyEngine engine(false);
  const std::vector<float> samples{0.25f, -0.5f, 0.75f};

  EXPECT_EQ(engine.transcribeSamples(samples).text, "heard");

  EXPECT_EQ(engine.seenSamples, samples);
  const std::string name = engine.seenFile.filename().string();
  EXPECT_TRUE(name.starts_with("recognize-")) << name;
  EXPECT_TRUE(name.ends_with(".wav")) << name;
  EXPECT_EQ(name.size(), std::string("recognize-").size() + 36 + 4) << name;
  EXPECT_EQ(name.substr(10, 36).find_first_of("abcdef"), std::string::npos) << "the UUID is upper case: " << name;
  EXPECT_TRUE(temporary.empty());
}

TEST(SpeechRecognizingTest, EngineFailurePassesOnAndTheFileIsGone) {
  const PrivateTemporaryFolder temporary;
  const FileOnlyEngine engine(true);
  EXPECT_THROW(engine.transcribeSamples(std::vector<float>{0.1f}), std::runtime_error);
  EXPECT_TRUE(temporary.empty());
}

TEST(AudioFileReaderTest, ConvertsToSixteenKilohertzMono) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder / "stereo44k.wav";
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  std::vector<float> frames(2 * 44100);
  for (std::size_t i = 0; i < frames.size(); i += 2) {
    frames[i] = 0.5f;   // left
    frames[i + 1] = 0;  // right
  }
  sf_writef_float(file, frames.data(), 44100);
  sf_close(file);

  const std::vector<float> samples = AudioFileReader::readSamples(path);

  EXPECT_NEAR(static_cast<double>(samples.size()), 16000.0, 2.0);
  // The channels are averaged; the middle is away from the resampler's edges.
  EXPECT_NEAR(samples[8000], 0.25f, 0.01f);
}

TEST(AudioFileReaderTest, FileThatIsNotAudioIsUnreadable) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder / "page.html";
  std::ofstream(path) << "<html>not found</html>";
  try {
    AudioFileReader::readSamples(path);
    FAIL() << "no error";
  } catch (const ParakeetRecognizerError& error) {
    EXPECT_EQ(std::string(error.what()), "Не удалось прочитать звук: " + path.string());
    EXPECT_EQ(error.path(), path.string());
  }
}

}  // namespace
}  // namespace zandurex::test
