// Speaker labelling over sherpa-onnx's offline diarisation with the generated
// segmentation and embedding models: the speakers found are random, but every
// line must receive exactly its own frames.
#include "speaker/SpeakerDiarizerLoader.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/FakeModelStore.h"
#include "ZandurexEngine/support/PinnedModels.h"
#include "ZandurexEngine/support/WavFile.h"
#include "speaker/SpeakerModelError.h"

namespace zandurex::test {
namespace {

const PinnedModelManifest kSegmentation =
    pinnedModel("diarization", "example/pyannote", "0123456789ab", "Models", "pyannote", {}, {"model.onnx"});
const PinnedModelManifest kEmbedding =
    pinnedModel("speaker", "example/speaker", "ba9876543210", "Models", "speaker", {}, {"embedder.onnx"});

class SpeakerDiarizerTest : public testing::Test {
 protected:
  SpeakerDiarizerTest() {
    store.offer(kSegmentation.id, sherpaModel("pyannote"));
    store.offer(kEmbedding.id, sherpaModel("speaker-512"));
  }

  FakeModelStore store;
  SpeakerDiarizerLoader loader{store, [] { return kSegmentation; }, [] { return kEmbedding; }};
};

TEST_F(SpeakerDiarizerTest, NothingInstalledMeansNoDiarizer) {
  EXPECT_FALSE(loader.isDownloaded());
  try {
    loader.makeDiarizer();
    FAIL() << "no error";
  } catch (const SpeakerModelError& error) {
    EXPECT_EQ(error.kind(), SpeakerModelError::Kind::modelNotInstalled);
  }
}

TEST_F(SpeakerDiarizerTest, PreparationInstallsBothModels) {
  EXPECT_EQ(loader.prepare(), sherpaModel("pyannote"));
  EXPECT_TRUE(loader.isDownloaded());
  EXPECT_EQ(store.installs(), 2);
  EXPECT_EQ(store.lastLock(), ModelStore::Lock::crossProcess);
}

TEST_F(SpeakerDiarizerTest, RemovalUninstallsBothModelsAndForgetsThePreparation) {
  loader.prepare();
  loader.removeModel();
  EXPECT_FALSE(loader.isDownloaded());
  EXPECT_EQ(store.installedFolder(kSegmentation), std::nullopt);
  EXPECT_EQ(store.installedFolder(kEmbedding), std::nullopt);
  loader.prepare();
  EXPECT_EQ(store.installs(), 4) << "a removed model is installed again";
}

TEST_F(SpeakerDiarizerTest, EveryLineGetsExactlyItsOwnFrames) {
  loader.prepare();
  const auto diarizer = loader.makeDiarizer();
  const std::vector<float> meeting = readWavFile(speechFixture("pauses16k.wav")).samples;
  // Three lines of uneven length, the last cut off mid-frame.
  const std::vector<std::size_t> lengths{40000, 33333, meeting.size() - 73333};
  std::size_t offset = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    diarizer->append("line" + std::to_string(i), std::span(meeting).subspan(offset, lengths[i]));
    offset += lengths[i];
  }

  const auto lines = diarizer->finish();

  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines.at("line0").frames, 250);  // frames 0–249
  EXPECT_EQ(lines.at("line1").frames, 208);  // samples 40000–73332: frames 250–457
  EXPECT_EQ(lines.at("line2").frames, static_cast<std::int64_t>(meeting.size() / 160) - 458);
  float total = 0;
  for (const auto& [id, line] : lines) {
    for (float slot : line.activity) {
      EXPECT_GE(slot, 0.0f);
      EXPECT_LE(slot, static_cast<float>(line.frames));
      total += slot;
    }
  }
  EXPECT_GT(total, 0.0f) << "the diarisation found some speaker somewhere";

  diarizer->append("late", meeting);
  EXPECT_EQ(diarizer->finish(), lines) << "appends after finish change nothing";
}

TEST_F(SpeakerDiarizerTest, RunWithoutAudioEndsWithNoLines) {
  loader.prepare();
  const auto diarizer = loader.makeDiarizer();
  diarizer->append("empty", {});
  EXPECT_TRUE(diarizer->finish().empty());
}

}  // namespace
}  // namespace zandurex::test
