#include "models/PinnedModelManifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "downloads/FileChecksum.h"
#include "models/PinnedAudioModels.h"

namespace zandurex {
namespace {

using Kind = PinnedModelManifest::Failure::Kind;

PinnedModelManifest valid() {
  PinnedModelManifest manifest;
  manifest.id = "parakeet";
  manifest.repository = "owner/model";
  manifest.revision = std::string(40, 'a');
  manifest.cacheFolder = "Models";
  manifest.modelDirectory = "parakeet-tdt-0.6b-v3";
  manifest.license = "CC-BY-4.0";
  manifest.originalURL = "https://huggingface.co/nvidia/parakeet-tdt-0.6b-v3";
  manifest.convertedURL = "https://huggingface.co/owner/model/tree/" + manifest.revision;
  manifest.files = {{"encoder.int8.onnx", 100, std::string(64, 'b')}, {"sub dir/tokens.txt", 300, std::string(64, 'c')}};
  return manifest;
}

struct ValidationRow {
  std::string name;
  std::function<void(PinnedModelManifest&)> change;
  std::optional<PinnedModelManifest::Failure> failure;
};

class PinnedModelValidationTest : public testing::TestWithParam<ValidationRow> {};

TEST_P(PinnedModelValidationTest, FirstBrokenRuleIsReported) {
  PinnedModelManifest manifest = valid();
  GetParam().change(manifest);
  if (!GetParam().failure) {
    EXPECT_NO_THROW(manifest.validate());
    return;
  }
  try {
    manifest.validate();
    FAIL() << "validated";
  } catch (const PinnedModelManifest::Failure& failure) {
    EXPECT_EQ(failure, *GetParam().failure);
  }
}

using Failure = PinnedModelManifest::Failure;
const std::string kHex64(64, 'd');

INSTANTIATE_TEST_SUITE_P(
    Rules, PinnedModelValidationTest,
    testing::ValuesIn(std::vector<ValidationRow>{
        {"Valid", [](auto&) {}, std::nullopt},
        {"CyrillicIdentifier", [](auto& m) { m.modelDirectory = "модель-1"; }, std::nullopt},
        {"DotId", [](auto& m) { m.id = "."; }, Failure(Kind::invalidIdentifier, ".")},
        {"DotDotDirectory", [](auto& m) { m.modelDirectory = ".."; }, Failure(Kind::invalidIdentifier, "..")},
        {"EmptyCacheFolder", [](auto& m) { m.cacheFolder = ""; }, Failure(Kind::invalidIdentifier, "")},
        {"SlashInDirectory", [](auto& m) { m.modelDirectory = "a/b"; }, Failure(Kind::invalidIdentifier, "a/b")},
        {"SpaceInDirectory", [](auto& m) { m.modelDirectory = "a b"; }, Failure(Kind::invalidIdentifier, "a b")},
        {"AbsoluteCacheFolder", [](auto& m) { m.cacheFolder = "/etc"; }, Failure(Kind::invalidIdentifier, "/etc")},
        {"RepositoryWithoutSlash", [](auto& m) { m.repository = "model"; },
         Failure(Kind::invalidRepository, "model")},
        {"RepositoryWithTwoSlashes", [](auto& m) { m.repository = "a/b/c"; },
         Failure(Kind::invalidRepository, "a/b/c")},
        {"ShortRevision", [](auto& m) { m.revision = std::string(39, 'a'); },
         Failure(Kind::invalidRevision, std::string(39, 'a'))},
        {"UpperCaseRevision", [](auto& m) { m.revision = std::string(39, 'a') + "A"; },
         Failure(Kind::invalidRevision, std::string(39, 'a') + "A")},
        {"LeadingSlash", [](auto& m) { m.files[0].path = "/x"; }, Failure(Kind::invalidPath, "/x")},
        {"DoubledSlash", [](auto& m) { m.files[0].path = "a//b"; }, Failure(Kind::invalidPath, "a//b")},
        {"TrailingSlash", [](auto& m) { m.files[0].path = "a/"; }, Failure(Kind::invalidPath, "a/")},
        {"DotDotSegment", [](auto& m) { m.files[0].path = "a/../b"; }, Failure(Kind::invalidPath, "a/../b")},
        {"ZeroBytes", [](auto& m) { m.files[0].bytes = 0; }, Failure(Kind::invalidSize, "encoder.int8.onnx")},
        {"BrokenPathBeforeSize",
         [](auto& m) {
           m.files[0].bytes = 0;
           m.files[0].path = ".";
         },
         Failure(Kind::invalidPath, ".")},
        {"UpperCaseDigest", [](auto& m) { m.files[1].sha256 = std::string(63, 'a') + "F"; },
         Failure(Kind::invalidChecksum, "sub dir/tokens.txt")},
        {"DuplicatePath", [](auto& m) { m.files[1].path = "encoder.int8.onnx"; },
         Failure(Kind::duplicatePath, "encoder.int8.onnx")},
        {"PathsDifferingInCase", [](auto& m) { m.files[1].path = "ENCODER.int8.onnx"; }, std::nullopt},
        {"BaseWithoutSlash", [](auto& m) { m.downloadBase = "https://cdn.example/m"; },
         Failure(Kind::invalidDownloadBase, "https://cdn.example/m")},
        {"BaseWithSlash", [](auto& m) { m.downloadBase = "https://cdn.example/m/"; }, std::nullopt},
        {"PlainHttpBase", [](auto& m) { m.downloadBase = "http://cdn.example/m/"; },
         Failure(Kind::invalidDownloadBase, "http://cdn.example/m/")},
    }),
    [](const auto& info) { return info.param.name; });

TEST(PinnedModelManifest, DownloadUrlJoinsHubRepositoryRevisionAndPath) {
  const PinnedModelManifest manifest = valid();
  EXPECT_EQ(manifest.downloadURL(manifest.files[0]),
            "https://huggingface.co/owner/model/resolve/" + manifest.revision + "/encoder.int8.onnx");
  EXPECT_EQ(manifest.downloadURL(manifest.files[1]),
            "https://huggingface.co/owner/model/resolve/" + manifest.revision + "/sub%20dir/tokens.txt");
}

TEST(PinnedModelManifest, DownloadUrlStaysUnderTheDownloadBase) {
  PinnedModelManifest manifest = valid();
  manifest.downloadBase = "https://cdn.example/speaker/v1/";
  EXPECT_EQ(manifest.downloadURL(manifest.files[0]), "https://cdn.example/speaker/v1/encoder.int8.onnx");
  EXPECT_EQ(manifest.downloadURL({"a:b?c#d.onnx", 1, kHex64}), "https://cdn.example/speaker/v1/a:b%3Fc%23d.onnx");
  EXPECT_THROW(manifest.downloadURL({"../x", 1, kHex64}), Failure);
}

TEST(PinnedModelManifest, InvalidManifestRefusesEveryUrl) {
  PinnedModelManifest manifest = valid();
  manifest.id = "..";
  EXPECT_THROW(manifest.downloadURL(manifest.files[0]), Failure);
}

TEST(PinnedModelManifest, JsonRoundTripLeavesAbsentOptionalsOut) {
  const PinnedModelManifest manifest = valid();
  const std::string encoded = PinnedModelManifestJSON::encode(manifest);
  EXPECT_EQ(encoded.find("downloadBase"), std::string::npos);
  EXPECT_EQ(encoded.find("modification"), std::string::npos);
  EXPECT_EQ(PinnedModelManifestJSON::decode(encoded), manifest);

  PinnedModelManifest full = manifest;
  full.downloadBase = "https://cdn.example/m/";
  full.modification = "int8";
  full.modifications = std::map<std::string, std::string>{{"ru", "квантована"}};
  EXPECT_EQ(PinnedModelManifestJSON::decode(PinnedModelManifestJSON::encode(full)), full);
}

TEST(PinnedModelManifest, DecodingNeedsEveryRequiredKeyOfItsType) {
  auto json = PinnedModelManifestJSON::toJSON(valid());
  for (const char* key : {"files", "id", "originalURL"}) {
    auto missing = json;
    missing.erase(key);
    EXPECT_THROW(PinnedModelManifestJSON::fromJSON(missing), std::invalid_argument) << key;
  }
  auto fractional = json;
  fractional["files"][0]["bytes"] = 1.5;
  EXPECT_THROW(PinnedModelManifestJSON::fromJSON(fractional), std::invalid_argument);
  auto notUrl = json;
  notUrl["convertedURL"] = "not a url";
  EXPECT_THROW(PinnedModelManifestJSON::fromJSON(notUrl), std::invalid_argument);
  EXPECT_THROW(PinnedModelManifestJSON::decode("[]"), std::invalid_argument);
}

struct BuiltInRow {
  std::string name;
  const PinnedModelManifest& manifest;
  std::size_t files;
  std::int64_t bytes;
};

class PinnedAudioModelsTest : public testing::TestWithParam<BuiltInRow> {};

TEST_P(PinnedAudioModelsTest, BuiltInManifestsValidateWithTheirTotals) {
  EXPECT_NO_THROW(GetParam().manifest.validate());
  EXPECT_EQ(GetParam().manifest.files.size(), GetParam().files);
  EXPECT_EQ(GetParam().manifest.totalBytes(), GetParam().bytes);
  EXPECT_EQ(GetParam().manifest.cacheFolder, "Models");
}

INSTANTIATE_TEST_SUITE_P(Models, PinnedAudioModelsTest,
                         testing::ValuesIn(std::vector<BuiltInRow>{
                             {"Parakeet", PinnedAudioModels::parakeet(), 4, 670478772},
                             {"Silero", PinnedAudioModels::silero(), 1, 2327524},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST(PinnedAudioModels, SileroUrlIsThePinnedRawFile) {
  const auto& silero = PinnedAudioModels::silero();
  EXPECT_EQ(silero.downloadURL(silero.files[0]),
            "https://raw.githubusercontent.com/snakers4/silero-vad/6478567951ae5c9979ad7b234185b5515f4be7a1/src/"
            "silero_vad/data/silero_vad.onnx");
}

TEST(PinnedAudioModels, SileroPinsTheFileTheEngineTestsLoad) {
  const auto& file = PinnedAudioModels::silero().files[0];
  EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(ZANDUREX_SILERO_VAD_MODEL)), file.bytes);
  EXPECT_EQ(FileChecksum::sha256Hex(ZANDUREX_SILERO_VAD_MODEL), file.sha256);
}

}  // namespace
}  // namespace zandurex
