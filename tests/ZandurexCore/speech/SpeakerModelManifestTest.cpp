#include "speech/SpeakerModelManifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zandurex {
namespace {

using Failure = SpeakerModelManifest::Failure;
using Kind = Failure::Kind;

// The published WeSpeaker CAM++ LM model file of sherpa-onnx's release.
nlohmann::json validJSON() {
  return {{"id", "speaker"},
          {"repository", "k2-fsa/sherpa-onnx"},
          {"revision", "49792de828d3e87c9914a4712db54b845cc5f720"},
          {"cacheFolder", "Models"},
          {"modelDirectory", "speaker"},
          {"license", "CC-BY-4.0"},
          {"originalURL", "https://github.com/wenet-e2e/wespeaker/blob/master/docs/pretrained.md"},
          {"convertedURL", "https://github.com/k2-fsa/sherpa-onnx/releases/download/speaker-recongition-models/"
                           "wespeaker_en_voxceleb_CAM%2B%2B_LM.onnx"},
          {"downloadBase", "https://content.example/speaker/wespeaker-campplus-lm@1/"},
          {"files",
           {{{"path", "speaker-embedding.onnx"},
             {"bytes", 29292687},
             {"sha256", "e197af7e9d473030cf486b3124149a19bf37014d0e4485e4c70c483b0ec10cb2"}}}}};
}

struct ValidationRow {
  std::string name;
  std::function<void(SpeakerModelManifest&)> change;
  std::optional<Failure> failure;
};

class SpeakerModelValidationTest : public testing::TestWithParam<ValidationRow> {};

TEST_P(SpeakerModelValidationTest, FirstBrokenRuleIsReported) {
  auto manifest = SpeakerModelManifest::decode(validJSON().dump());
  GetParam().change(manifest);
  if (!GetParam().failure) {
    EXPECT_NO_THROW(manifest.validate());
    return;
  }
  try {
    manifest.validate();
    FAIL() << "validated";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure, *GetParam().failure);
  }
}

const std::string kBase = "https://content.example/speaker/wespeaker-campplus-lm@1/";

INSTANTIATE_TEST_SUITE_P(
    Rules, SpeakerModelValidationTest,
    testing::ValuesIn(std::vector<ValidationRow>{
        {"Valid", [](auto&) {}, std::nullopt},
        {"DotCacheFolderNamesTheId", [](auto& m) { m.cacheFolder = "."; }, Failure(Kind::invalidIdentifier, "speaker")},
        {"HttpOriginal", [](auto& m) { m.originalURL = "http://github.com/x"; }, Failure(Kind::invalidURL, kBase)},
        {"BaseWithoutSlash", [](auto& m) { m.downloadBase.pop_back(); },
         Failure(Kind::invalidURL, kBase.substr(0, kBase.size() - 1))},
        {"RevisionBeforeUrl",
         [](auto& m) {
           m.revision.pop_back();
           m.originalURL = "http://x.example/";
         },
         Failure(Kind::invalidRevision, std::string("49792de828d3e87c9914a4712db54b845cc5f72"))},
        {"NoFile", [](auto& m) { m.files.clear(); }, Failure(Kind::unexpectedFileCount, "")},
        {"TwoFiles", [](auto& m) { m.files.push_back(m.files[0]); }, Failure(Kind::unexpectedFileCount, "")},
        {"UrlBeforeFileCount",
         [](auto& m) {
           m.files.clear();
           m.convertedURL = "ftp://x.example/";
         },
         Failure(Kind::invalidURL, kBase)},
        {"ZeroBytes", [](auto& m) { m.files[0].bytes = 0; }, Failure(Kind::invalidFile, "speaker-embedding.onnx")},
        {"UpperCaseDigest", [](auto& m) { m.files[0].sha256[0] = 'E'; },
         Failure(Kind::invalidFile, "speaker-embedding.onnx")},
        {"AbsolutePath", [](auto& m) { m.files[0].path = "/speaker-embedding.onnx"; },
         Failure(Kind::invalidFile, "/speaker-embedding.onnx")},
    }),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerModelManifest, EveryKeyIsRequired) {
  for (const char* key : {"downloadBase", "files", "license"}) {
    auto json = validJSON();
    json.erase(key);
    EXPECT_THROW(SpeakerModelManifest::decode(json.dump()), std::invalid_argument) << key;
  }
  auto extra = validJSON();
  extra["unknown"] = 1;
  EXPECT_NO_THROW(SpeakerModelManifest::decode(extra.dump()));
}

}  // namespace
}  // namespace zandurex
