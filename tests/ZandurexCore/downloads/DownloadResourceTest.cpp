#include "downloads/DownloadResource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace zandurex {
namespace {

struct KindRow {
  std::string name;
  std::string id;
  bool intelligence;
  bool dictionary;
  bool local;
  std::optional<std::string> labelKey;
};

class DownloadResourceKindTest : public testing::TestWithParam<KindRow> {};

TEST_P(DownloadResourceKindTest, KindComesFromTheCore) {
  const DownloadResource resource(GetParam().id);
  EXPECT_EQ(resource.isIntelligenceModel(), GetParam().intelligence);
  EXPECT_EQ(resource.isAppleDictionary(), GetParam().dictionary);
  EXPECT_EQ(resource.isLocalModel(), GetParam().local);
  EXPECT_EQ(resource.labelKey(), GetParam().labelKey);
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, DownloadResourceKindTest,
    testing::ValuesIn(std::vector<KindRow>{
        {"Transducer", "parakeet", false, false, false, "downloads.resource.parakeet"},
        {"TranslationPack", "apple-translation/ru-en", false, true, false,
         "downloads.resource.apple-translation/ru-en"},
        {"LanguageModel", "intelligence/m1", true, false, false, std::nullopt},
        {"LocalTranslationModel", "translation/x", false, false, true, std::nullopt},
        {"NoSlash", "translations", false, false, false, "downloads.resource.translations"},
    }),
    [](const auto& info) { return info.param.name; });

TEST(DownloadResource, EqualityAndHashUseTheIdentifierOnly) {
  const DownloadResource made("parakeet");
  EXPECT_EQ(made, DownloadResource::parakeet);
  EXPECT_EQ(std::hash<DownloadResource>{}(made), std::hash<DownloadResource>{}(DownloadResource::parakeet));
  EXPECT_EQ(std::unordered_set<DownloadResource>({made, DownloadResource::parakeet}).size(), 1u);
}

TEST(DownloadResource, ComposedIdentifiersUseTheCorePrefixes) {
  EXPECT_EQ(DownloadResource::appleTranslation("ru", "en").id, "apple-translation/ru-en");
  EXPECT_EQ(DownloadResource::intelligenceModel("m1").id, "intelligence/m1");
  EXPECT_EQ(DownloadResource::appleSpeech("zh-Hant"), DownloadResource("apple-speech-zh-Hant"));
  EXPECT_EQ(DownloadResource::appleSpeech("uk"), std::nullopt);
}

TEST(DownloadResource, BuiltInListsHaveTheirFixedMembers) {
  const auto& builtIn = DownloadResource::builtIn();
  ASSERT_EQ(builtIn.size(), 8u);
  EXPECT_EQ(builtIn[0], DownloadResource::parakeet);
  EXPECT_EQ(builtIn[1], DownloadResource::vad);
  EXPECT_EQ(builtIn[7].id, "apple-translation/uk-ru");
  EXPECT_EQ(DownloadResource::recognitionResources(),
            (std::vector<DownloadResource>{DownloadResource::parakeet, DownloadResource::vad, DownloadResource::ctc,
                                           DownloadResource::speaker}));
}

TEST(DownloadResource, WorthCheckingDropsSpeechAssetsOfUnchosenSupportedLanguages) {
  const std::vector<DownloadResource> all = {DownloadResource("apple-speech-en"), DownloadResource::parakeet,
                                             DownloadResource("apple-speech-ru")};
  EXPECT_EQ(DownloadResource::worthChecking(all, {"ru"}, {"en", "ru"}),
            (std::vector<DownloadResource>{DownloadResource::parakeet, DownloadResource("apple-speech-ru")}));
  EXPECT_TRUE(DownloadResource::worthChecking({}, {"ru"}, {"en"}).empty());
}

}  // namespace
}  // namespace zandurex
