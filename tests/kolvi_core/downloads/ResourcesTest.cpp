#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class ResourceKind : public testing::TestWithParam<AnswerRow> {};

TEST_P(ResourceKind, ClassifiesByPrefix) {
  EXPECT_EQ(test::call(kolvi_download_resource_kind, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kKindRows[] = {
    {"RecognitionResource", R"({"id":"parakeet"})",
     R"({"isAppleDictionary":false,"isIntelligenceModel":false,"isLocalModel":false,"labelKey":"downloads.resource.parakeet"})"},
    {"IntelligencePrefixAlone", R"({"id":"intelligence/"})",
     R"({"isAppleDictionary":false,"isIntelligenceModel":true,"isLocalModel":false,"labelKey":null})"},
    {"LocalModel", R"({"id":"translation/en-ru"})",
     R"({"isAppleDictionary":false,"isIntelligenceModel":false,"isLocalModel":true,"labelKey":null})"},
    {"SystemTranslationKeepsLabel", R"({"id":"apple-translation/en-de"})",
     R"({"isAppleDictionary":true,"isIntelligenceModel":false,"isLocalModel":false,"labelKey":"downloads.resource.apple-translation/en-de"})"},
    {"PrefixWithoutSlash", R"({"id":"translation"})",
     R"({"isAppleDictionary":false,"isIntelligenceModel":false,"isLocalModel":false,"labelKey":"downloads.resource.translation"})"},
    {"PrefixIsCaseSensitive", R"({"id":"Intelligence/x"})",
     R"({"isAppleDictionary":false,"isIntelligenceModel":false,"isLocalModel":false,"labelKey":"downloads.resource.Intelligence/x"})"},
    {"IdNumberRefused", R"({"id":7})", std::nullopt},
    {"IdMissingRefused", R"({})", std::nullopt},
    {"StringRequestRefused", R"("parakeet")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ResourceKind, testing::ValuesIn(kKindRows), test::row_name);

class WorthChecking : public testing::TestWithParam<AnswerRow> {};

TEST_P(WorthChecking, DropsSpeechAssetsOfUnchosenSupportedLanguages) {
  EXPECT_EQ(test::call(kolvi_downloads_worth_checking, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kWorthRows[] = {
    {"UnchosenSupportedDroppedUnlistedKept",
     R"({"all":["parakeet","apple-speech-en","apple-speech-ru","apple-speech-de"],"sourceLanguages":["en"],"supportedSourceLanguages":["en","ru","xx"]})",
     R"({"resources":["parakeet","apple-speech-en","apple-speech-de"]})"},
    {"DuplicatesStayAndOrderKept",
     R"({"all":["apple-speech-zh-Hans","vad","vad","apple-speech-ja"],"sourceLanguages":[],"supportedSourceLanguages":["ja"]})",
     R"({"resources":["apple-speech-zh-Hans","vad","vad"]})"},
    {"LanguageWithoutAssetDropsNothing",
     R"({"all":["apple-speech-uk","ctc"],"sourceLanguages":[],"supportedSourceLanguages":["uk"]})",
     R"({"resources":["apple-speech-uk","ctc"]})"},
    {"EmptyListsValid", R"({"all":[],"sourceLanguages":[],"supportedSourceLanguages":[]})", R"({"resources":[]})"},
    {"MissingKeyRefused", R"({"all":[],"sourceLanguages":[]})", std::nullopt},
    {"NonStringElementRefused", R"({"all":["vad",1],"sourceLanguages":[],"supportedSourceLanguages":[]})",
     std::nullopt},
    {"NotArrayRefused", R"({"all":[],"sourceLanguages":"en","supportedSourceLanguages":[]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, WorthChecking, testing::ValuesIn(kWorthRows), test::row_name);

TEST(DownloadsConstants, TablesAndPrefixes) {
  const auto answer = nlohmann::json::parse(test::call_constant(kolvi_downloads_constants));
  EXPECT_EQ(answer["recognitionResources"], nlohmann::json::parse(R"(["parakeet","vad","ctc","speaker"])"));
  EXPECT_EQ(answer["appleSpeech"].size(), 12u);
  EXPECT_EQ(answer["appleSpeech"]["zh-Hant"], "apple-speech-zh-Hant");
  EXPECT_EQ(answer["intelligencePrefix"], "intelligence/");
  EXPECT_EQ(answer["appleTranslationPrefix"], "apple-translation/");
  EXPECT_EQ(answer["localModelPrefix"], "translation/");
  EXPECT_EQ(answer.size(), 5u);
}

}  // namespace
}  // namespace kolvi
