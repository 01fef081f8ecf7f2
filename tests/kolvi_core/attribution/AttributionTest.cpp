#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "attribution/AttributionTexts.h"
#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

const std::string kCoreMLLinks =
    R"("links":{"parakeetConverted":"https://hub.test/pc","sileroConverted":"https://hub.test/sc",)"
    R"("ctcConverted":"https://hub.test/cc"})";
const std::string kOnnxLinks =
    R"("links":{"parakeetConverted":"https://hub.test/pc","sileroSource":"https://src.test/s"})";

const std::string kSpeech = "Speech recognition";
const std::string kVad = "Voice activity detection";
const std::string kCtc = "Term vocabulary";
const std::string kSpeaker = "Speaker embeddings";
const std::string kJudge = "Term judge model";
const std::string kTranslation = "Translation models";
const std::string kLocal = "Local style-rewrite model";
const std::vector<std::string> kCoreMLTitles = {kSpeech, kVad, kCtc, kSpeaker, kJudge};

// The bold title of each paragraph; "line" for a translation line without one.
std::vector<std::string> titles(const json& credits) {
  std::vector<std::string> out;
  for (const auto& credit : credits) {
    const auto text = credit.get<std::string>();
    out.push_back(text.starts_with("**") ? text.substr(2, text.find(".**") - 2) : "line");
  }
  return out;
}

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

struct CreditsRow {
  std::string name;
  std::string request;
  std::optional<std::vector<std::string>> titles;  // nothing: null answer
};

class AllCredits : public testing::TestWithParam<CreditsRow> {};

TEST_P(AllCredits, ChoosesAndOrdersCredits) {
  const auto answer = test::call(kolvi_attribution_all_credits, GetParam().request.c_str());
  if (!GetParam().titles) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(titles(json::parse(*answer)), *GetParam().titles);
}

const std::string kTranslationA =
    R"({"id":"a","license":"cc by 4.0","sourceURL":"https://hub.test/m/opus-a","sourceRevision":"r1"})";
const std::string kTranslationB =
    R"({"id":"b","license":"MIT","sourceURL":"https://hub.test/m/opus-b","sourceRevision":"r2"})";
const std::string kLocalA = R"({"id":"a","displayName":"A","license":"MIT","sourceURL":"https://hub.test/a"})";
const std::string kLocalB = R"({"id":"b","displayName":"B","license":"MIT","sourceURL":"https://hub.test/b"})";

const CreditsRow kCreditsRows[] = {
    {"CoreMLByDefault", R"({"language":"en",)" + kCoreMLLinks + "}", kCoreMLTitles},
    {"EngineNullIsCoreML", R"({"language":"en","engine":null,)" + kCoreMLLinks + "}", kCoreMLTitles},
    {"OnnxHasThree", R"({"language":"en","engine":"onnx",)" + kOnnxLinks + "}",
     std::vector<std::string>{kSpeech, kVad, kSpeaker}},
    {"Russian", R"({"language":"ru",)" + kCoreMLLinks + "}",
     std::vector<std::string>{"Распознавание речи", "Определение голосовой активности", "Словарь терминов",
                              "Отпечатки голоса", "Модель судьи терминов"}},
    {"Ukrainian", R"({"language":"uk","engine":"onnx",)" + kOnnxLinks + "}",
     std::vector<std::string>{"Розпізнавання мовлення", "Визначення голосової активності", "Відбитки голосу"}},
    {"UpperCaseRuIsEnglish", R"({"language":"RU",)" + kCoreMLLinks + "}", kCoreMLTitles},
    {"RegionalCodeIsEnglish", R"({"language":"ru-RU",)" + kCoreMLLinks + "}", kCoreMLTitles},
    {"EmptyLanguageIsEnglish", R"({"language":"",)" + kCoreMLLinks + "}", kCoreMLTitles},
    {"NoTranslationCreditForEmptyList", R"({"language":"en","manifests":[],)" + kCoreMLLinks + "}", kCoreMLTitles},
    {"TranslationGroupThenLines",
     R"({"language":"en","manifests":[)" + kTranslationB + "," + kTranslationA + "]," + kCoreMLLinks + "}",
     with(kCoreMLTitles, {kTranslation})},
    {"LocalModelsAfterTranslation",
     R"({"language":"en","intelligenceManifests":[)" + kLocalB + "]," + R"("intelligenceManifest":)" + kLocalA +
         R"(,"manifests":[)" + kTranslationA + "]," + kCoreMLLinks + "}",
     with(kCoreMLTitles, {kTranslation, kLocal, kLocal})},
    {"TermJudgeManifestNotCreditedAgain",
     R"({"language":"en","intelligenceManifests":[{"id":"term-judge-qwen3-1.7b-v1"}],)" + kCoreMLLinks + "}",
     kCoreMLTitles},
    {"DuplicateLocalModelNotRead",
     R"({"language":"en","intelligenceManifests":[)" + kLocalA + R"(],"intelligenceManifest":{"id":"a"},)" +
         kCoreMLLinks + "}",
     with(kCoreMLTitles, {kLocal})},
    {"OnnxIgnoresCoreMLLinks",
     R"({"language":"en","engine":"onnx","links":{"parakeetConverted":"p","sileroSource":"s","ctcConverted":1}})",
     std::vector<std::string>{kSpeech, kVad, kSpeaker}},
    {"EngineInCapitalsRefused", R"({"language":"en","engine":"ONNX",)" + kOnnxLinks + "}", std::nullopt},
    {"LanguageMissingRefused", "{" + kCoreMLLinks + "}", std::nullopt},
    {"LinksMissingRefused", R"({"language":"en"})", std::nullopt},
    {"CoreMLWithoutCtcRefused", R"({"language":"en","links":{"parakeetConverted":"p","sileroConverted":"s"}})",
     std::nullopt},
    {"OnnxWithoutSourceRefused", R"({"language":"en","engine":"onnx","links":{"parakeetConverted":"p"}})",
     std::nullopt},
    {"OptionalLinkAsNumberRefused",
     R"({"language":"en","engine":"onnx","links":{"parakeetConverted":"p","sileroSource":"s","parakeetBuildName":1}})",
     std::nullopt},
    {"ManifestWithoutRevisionRefused",
     R"({"language":"en","manifests":[{"id":"a","license":"MIT","sourceURL":"u"}],)" + kCoreMLLinks + "}",
     std::nullopt},
    {"ManifestsAsObjectRefused", R"({"language":"en","manifests":{},)" + kCoreMLLinks + "}", std::nullopt},
    {"LocalListAsStringRefused", R"({"language":"en","intelligenceManifests":"a",)" + kCoreMLLinks + "}", std::nullopt},
    {"KeptLocalModelWithoutNameRefused",
     R"({"language":"en","intelligenceManifest":{"id":"x","license":"MIT","sourceURL":"u"},)" + kCoreMLLinks + "}",
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, AllCredits, testing::ValuesIn(kCreditsRows),
                         [](const auto& info) { return info.param.name; });

// A fragment that the chosen credit must hold, or must not hold.
struct TextRow {
  std::string name;
  std::string request;
  std::size_t index;  // which paragraph of the full list
  std::string fragment;
  bool present = true;
};

class CreditText : public testing::TestWithParam<TextRow> {};

TEST_P(CreditText, WritesValues) {
  const auto answer = test::call(kolvi_attribution_all_credits, GetParam().request.c_str());
  ASSERT_TRUE(answer.has_value());
  const auto credit = json::parse(*answer).at(GetParam().index).get<std::string>();
  EXPECT_EQ(credit.find(GetParam().fragment) != std::string::npos, GetParam().present) << credit;
}

std::string modified(const std::string& engine, const std::string& extra) {
  return R"({"language":"en","engine":")" + engine +
         R"(","links":{"parakeetConverted":"https://hub.test/pc","sileroConverted":"s","ctcConverted":"c",)"
         R"("sileroSource":"s","parakeetModification":"pruned")" +
         extra + "}}";
}

const TextRow kTextRows[] = {
    {"CoreMLDefaultBuildName", modified("coreml", ""), 0,
     "Modifications: pruned. Original: [huggingface.co/nvidia/parakeet-tdt-0.6b-v3]("
     "https://huggingface.co/nvidia/parakeet-tdt-0.6b-v3). Build: [brumo-studio/parakeet-tdt-0.6b-v3]"
     "(https://hub.test/pc). This project"},
    {"CoreMLNamedBuild", modified("coreml", R"(,"parakeetBuildName":"me/tdt")"), 0,
     "Build: [me/tdt](https://hub.test/pc)"},
    {"CoreMLEmptyBuildNameUsesDefault", modified("coreml", R"(,"parakeetBuildName":"")"), 0,
     "[brumo-studio/parakeet-tdt-0.6b-v3]"},
    {"EmptyModificationIsUnmodified",
     R"({"language":"en","links":{"parakeetConverted":"p","sileroConverted":"s","ctcConverted":"c",)"
     R"("parakeetModification":""}})",
     0, "converted to Core ML"},
    {"OnnxModificationNeedsBuildName", modified("onnx", ""), 0, "quantized to int8"},
    {"OnnxNamedModifiedBuild", modified("onnx", R"(,"parakeetBuildName":"me/tdt")"), 0, "Modifications: pruned."},
    {"CreativeCommonsBuildHasNoNotice", modified("coreml", R"(,"parakeetBuildLicense":"CC-BY-4.0")"), 0,
     "(https://hub.test/pc). This project"},
    {"DoubleCAnywhereHasNoNotice", modified("coreml", R"(,"parakeetBuildLicense":"Proprietary aCcess")"), 0,
     "(https://hub.test/pc). This project"},
    {"OtherLicenceHasNotice", modified("coreml", R"(,"parakeetBuildLicense":"Proprietary")"), 0,
     "(https://hub.test/pc). This project", false},
    {"ConverterInCoreMLCredit", R"({"language":"en",)" + kCoreMLLinks + "}", 1,
     "Converted snapshot: [FluidInference/silero-vad-coreml](https://hub.test/sc)."},
    {"VadSourceInOnnxCredit", R"({"language":"en","engine":"onnx",)" + kOnnxLinks + "}", 1,
     "Source: [github.com/snakers4/silero-vad](https://src.test/s)."},
    {"SpeakerFileOnContentHost", R"({"language":"en",)" + kCoreMLLinks + "}", 3,
     "/speaker/wespeaker-campplus-lm@1/speaker-embedding.onnx). This project"},
    {"FirstManifestOfAnIdWins",
     R"({"language":"en","manifests":[)" + kTranslationA +
         R"(,{"id":"a","license":"CC-BY-4.0","sourceURL":"https://hub.test/m/other","sourceRevision":"r"}],)" +
         kCoreMLLinks + "}",
     5, "Models used: [opus-a](https://hub.test/m/opus-a/tree/r1). Licensed"},
    {"TranslationSortedById",
     R"({"language":"en","manifests":[)" + kTranslationB + "," + kTranslationA + "]," + kCoreMLLinks + "}", 5,
     "not affiliated with the University of Helsinki.\n\nopus-b \u2014 MIT \u2014 https://hub.test/m/opus-b/tree/r2"},
};

INSTANTIATE_TEST_SUITE_P(Core, CreditText, testing::ValuesIn(kTextRows),
                         [](const auto& info) { return info.param.name; });

struct SingleRow {
  std::string name;
  std::string request;
  std::optional<std::string> credit;  // the whole answer string; nothing: null answer
};

class TranslationCredit : public testing::TestWithParam<SingleRow> {};

TEST_P(TranslationCredit, WritesBlock) {
  const auto answer = test::call(kolvi_attribution_translation, GetParam().request.c_str());
  if (!GetParam().credit) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(json::parse(*answer), *GetParam().credit);
}

std::string translation_paragraph(const std::string& links) {
  return "**Translation models.** OPUS-MT, created by the Language Technology Research Group at the University of "
         "Helsinki (Helsinki-NLP). Models used: " +
         links + ". Licensed under [CC BY 4.0](" + std::string(attribution_texts::kCcByPage) +
         "). Modified by Brumo Studio: converted to the CTranslate2 format and quantized to int8. The weights were "
         "not retrained. The project is not affiliated with the University of Helsinki.";
}

std::string manifest(const std::string& id, const std::string& license, const std::string& url,
                     const std::string& revision) {
  return json{{"id", id}, {"license", license}, {"sourceURL", url}, {"sourceRevision", revision}}.dump();
}

const SingleRow kTranslationRows[] = {
    {"NoneGivesEmpty", R"({"language":"en"})", ""},
    {"NullGivesEmpty", R"({"language":"en","manifests":null})", ""},
    {"RequestOrderAndDuplicatesKept",
     R"({"language":"en","manifests":[)" + manifest("b", "CC-BY-4.0", "https://h/x/b", "1") + "," +
         manifest("a", "CC BY 4.0", "https://h/x/a", "2") + "," + manifest("b", "ccby40", "https://h/x/b", "1") + "]}",
     translation_paragraph("[b](https://h/x/b/tree/1), [a](https://h/x/a/tree/2), [b](https://h/x/b/tree/1)")},
    {"OnlyLinesWithoutCreativeCommons",
     R"({"language":"en","manifests":[)" + manifest("s", "CC-BY-SA-4.0", "https://h/x/s", "3") + "," +
         manifest("m", "MIT", "https://h/x/m", "4") + "]}",
     "s \u2014 CC-BY-SA-4.0 \u2014 https://h/x/s/tree/3\n\nm \u2014 MIT \u2014 https://h/x/m/tree/4"},
    {"AddressEndingInSlashNamedById",
     R"({"language":"en","manifests":[)" + manifest("id7", "MIT", "https://h/x/", "r") + "]}",
     "id7 \u2014 MIT \u2014 https://h/x/tree/r"},
    {"PinnedAddressKeptAndNamedByRepository",
     R"({"language":"en","manifests":[)" + manifest("p", "MIT", "https://h/x/repo/tree/abc/", "abc") + "]}",
     "repo \u2014 MIT \u2014 https://h/x/repo/tree/abc/"},
    {"EmptyRevisionCountsAsContained",
     R"({"language":"en","manifests":[)" + manifest("e", "MIT", "https://h/x/e//", "") + "]}",
     "e \u2014 MIT \u2014 https://h/x/e//"},
    {"RussianParagraph", R"({"language":"ru","manifests":[)" + manifest("a", "CC-BY-4.0", "https://h/a", "r") + "]}",
     "**Модели перевода.** OPUS-MT, создано Language Technology Research Group, Хельсинкский университет "
     "(Helsinki-NLP). Используются модели [a](https://h/a/tree/r). Лицензия [CC BY 4.0](" +
         std::string(attribution_texts::kCcByPage) +
         "). Изменения Brumo Studio: конвертация в формат CTranslate2 и квантование в int8. Веса не переобучались. "
         "Проект не аффилирован с Хельсинкским университетом."},
    {"BadElementRefused", R"({"language":"en","manifests":[{"id":"a"}]})", std::nullopt},
    {"LanguageMissingRefused", R"({"manifests":[]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, TranslationCredit, testing::ValuesIn(kTranslationRows),
                         [](const auto& info) { return info.param.name; });

class IntelligenceCredit : public testing::TestWithParam<SingleRow> {};

TEST_P(IntelligenceCredit, WritesCredit) {
  const auto answer = test::call(kolvi_attribution_intelligence, GetParam().request.c_str());
  if (!GetParam().credit) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(json::parse(*answer), *GetParam().credit);
}

const std::string kApacheLink = "[Apache 2.0](" + std::string(attribution_texts::kApachePage) + ")";

const SingleRow kIntelligenceRows[] = {
    {"UnmodifiedApache",
     R"({"language":"en","manifest":{"id":"term-judge-qwen3-1.7b-v1","displayName":"Qwen3 1.7B",)"
     R"("license":"apache 2.0","sourceURL":"https://h/q"}})",
     "**Local style-rewrite model.** Qwen3 1.7B, created by Alibaba Cloud (Qwen Team). Licensed under " + kApacheLink +
         ". Weights were not modified. Original: [https://h/q](https://h/q). This project is not affiliated with or "
         "endorsed by Alibaba Cloud (Qwen Team)."},
    {"ModifiedWithoutOriginal",
     R"({"language":"en","manifest":{"displayName":"M","license":"MIT","creator":"Maker","sourceURL":"https://h/b",)"
     R"("modification":"Quantised.","originalURL":null}})",
     "**Local style-rewrite model.** M, created by Maker. Licensed under MIT. Quantised. Build used: "
     "[https://h/b](https://h/b). This project is not affiliated with or endorsed by Maker."},
    {"ModifiedWithOriginalInUkrainian",
     R"({"language":"uk","manifest":{"displayName":"M","license":"Apache-2.0","sourceURL":"https://h/b",)"
     R"("modification":"Q.","originalURL":"https://h/o"}})",
     "**Локальна модель стилізації.** M, створено Alibaba Cloud (Qwen Team). Ліцензія " + kApacheLink +
         ". Q. Оригінал: [https://h/o](https://h/o). Використана збірка: [https://h/b](https://h/b). Проєкт не "
         "афілійований з Alibaba Cloud (Qwen Team) і не схвалений нею."},
    {"OriginalNotReadWithoutModification",
     R"({"language":"ru","manifest":{"displayName":"M","license":"MIT","sourceURL":"s","originalURL":5}})",
     "**Локальная модель стилизации.** M, создано Alibaba Cloud (Qwen Team). Лицензия MIT. Веса не изменялись. "
     "Оригинал: [s](s). Проект не аффилирован с Alibaba Cloud (Qwen Team) и не одобрен ею."},
    {"CreatorAsNumberRefused",
     R"({"language":"en","manifest":{"displayName":"M","license":"MIT","sourceURL":"s","creator":1}})", std::nullopt},
    {"ModificationAsNumberRefused",
     R"({"language":"en","manifest":{"displayName":"M","license":"MIT","sourceURL":"s","modification":1}})",
     std::nullopt},
    {"OriginalAsNumberWithModificationRefused",
     R"({"language":"en","manifest":{"displayName":"M","license":"MIT","sourceURL":"s","modification":"x",)"
     R"("originalURL":1}})",
     std::nullopt},
    {"LicenceMissingRefused", R"({"language":"en","manifest":{"displayName":"M","sourceURL":"s"}})", std::nullopt},
    {"ManifestNullRefused", R"({"language":"en","manifest":null})", std::nullopt},
    {"ManifestMissingRefused", R"({"language":"en"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, IntelligenceCredit, testing::ValuesIn(kIntelligenceRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
