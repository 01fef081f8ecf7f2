#include "speaker/SherpaSpeakerEmbedder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

TEST(SherpaSpeakerEmbedderTest, GivesA512DimensionalEmbedding) {
  const auto embedder = SherpaSpeakerEmbedder::open(sherpaModel("speaker-512/embedder.onnx"), 512);
  ASSERT_NE(embedder, nullptr);
  const std::vector<float> speech = readWavFile(speechFixture("speech16k.wav")).samples;

  const std::vector<float> embedding = embedder->embed(speech);

  ASSERT_EQ(embedding.size(), 512u);
  for (float value : embedding) EXPECT_TRUE(std::isfinite(value));
  EXPECT_EQ(embedder->embed(speech), embedding);
  EXPECT_NE(embedder->embed(readWavFile(speechFixture("silence16k.wav")).samples), embedding);
}

struct RefusalCase {
  std::string name;
  std::string model;
  int expectedDimension;
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class SherpaSpeakerEmbedderRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(SherpaSpeakerEmbedderRefusalTest, OpensNoEmbedder) {
  const TemporaryFolder folder;
  std::ofstream(folder / "page.onnx") << "<html></html>";
  const std::string model = GetParam().model == "page" ? (folder / "page.onnx").string() : sherpaModel(GetParam().model);
  EXPECT_EQ(SherpaSpeakerEmbedder::open(model, GetParam().expectedDimension), nullptr);
}

const RefusalCase kRefusalCases[] = {
    {"DimensionDiffersFromTheExpectedOne", "speaker/embedder.onnx", 512},
    {"ExpectedDimensionNotPositive", "speaker-512/embedder.onnx", 0},
    {"FileThatIsNoOnnxModel", "page", 512},
    {"MissingFile", "speaker-512/missing.onnx", 512},
};

INSTANTIATE_TEST_SUITE_P(Models, SherpaSpeakerEmbedderRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(SherpaSpeakerEmbedderTest, NoSamplesAreNotReady) {
  const auto embedder = SherpaSpeakerEmbedder::open(sherpaModel("speaker-512/embedder.onnx"), 512);
  ASSERT_NE(embedder, nullptr);
  try {
    embedder->embed({});
    FAIL() << "no error";
  } catch (const SherpaSpeakerEmbedder::Failure& failure) {
    EXPECT_EQ(failure.kind(), SherpaSpeakerEmbedder::Failure::Kind::notReady);
  }
}

}  // namespace
}  // namespace zandurex::test
