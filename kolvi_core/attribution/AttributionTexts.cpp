#include "attribution/AttributionTexts.h"

#include <initializer_list>

#include "deployment/DeploymentHosts.h"

namespace kolvi::attribution_texts {

namespace {

// The model hub and the code-hosting pages of the credited models.
constexpr std::string_view kModelHubHost = "huggingface.co";
constexpr std::string_view kParakeetModelPage = "https://huggingface.co/nvidia/parakeet-tdt-0.6b-v3";
constexpr std::string_view kCtcModelPage = "https://huggingface.co/nvidia/parakeet-tdt_ctc-110m";
constexpr std::string_view kQwenModelPage = "https://huggingface.co/Qwen/Qwen3-1.7B";
constexpr std::string_view kSileroRepositoryPage = "https://github.com/snakers4/silero-vad";
constexpr std::string_view kSileroRepositoryText = "github.com/snakers4/silero-vad";
constexpr std::string_view kWeSpeakerPage = "https://github.com/wenet-e2e/wespeaker/blob/master/docs/pretrained.md";
constexpr std::string_view kSherpaOnnxFilePage =
    "https://github.com/k2-fsa/sherpa-onnx/releases/download/speaker-recongition-models/"
    "wespeaker_en_voxceleb_CAM%2B%2B_LM.onnx";
// Publisher of the Core ML conversions, as written in their repository names.
constexpr std::string_view kConverterName = "FluidInference";

// Files the system itself distributes from its content host.
constexpr std::string_view kSpeakerFilePath = "/speaker/wespeaker-campplus-lm@1/speaker-embedding.onnx";
constexpr std::string_view kTermJudgeBuildPath =
    "/intelligence/term-judge/term-judge-qwen3-1.7b-v1/term-judge-qwen3-1.7b-v1-q8_0.gguf";

std::string content_address(std::string_view path) { return deployment::https_address(deployment::kContentHost, path); }

std::string cat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const auto piece : pieces) text.append(piece);
  return text;
}

std::string_view pick(Language language, std::string_view english, std::string_view ukrainian,
                      std::string_view russian) {
  switch (language) {
    case Language::Ukrainian:
      return ukrainian;
    case Language::Russian:
      return russian;
    case Language::English:
      break;
  }
  return english;
}

// Appended to a modified recognition build whose licence is not Creative Commons.
std::string_view ownership_notice(Language language) { return pick(language, " ", " ", " "); }

}  // namespace

Language language_from(std::string_view code) {
  if (code == "ru") return Language::Russian;
  if (code == "uk") return Language::Ukrainian;
  return Language::English;
}

std::string_view source_word(Language language) { return pick(language, "Original", "Оригінал", "Оригинал"); }

std::string_view build_used_word(Language language) {
  return pick(language, "Build used", "Використана збірка", "Использованная сборка");
}

std::string_view weights_kept_word(Language language) {
  return pick(language, "Weights were not modified.", "Ваги не змінювалися.", "Веса не изменялись.");
}

std::string parakeet_credit(Language language, std::string_view converted) {
  switch (language) {
    case Language::Ukrainian:
      return cat(
          {"**Розпізнавання мовлення.** Parakeet TDT 0.6B v3, створено NVIDIA Corporation. Ліцензія [CC BY 4.0](",
           kCcByPage, "). Зміни ", kConverterName, ": конвертація у Core ML. Оригінал: [", kModelHubHost,
           "/nvidia/parakeet-tdt-0.6b-v3](", kParakeetModelPage, "). Конвертований знімок: [", kConverterName,
           "/parakeet-tdt-0.6b-v3-coreml](", converted, "). Проєкт не афілійований з NVIDIA Corporation або ",
           kConverterName, " і не схвалений ними."});
    case Language::Russian:
      return cat({"**Распознавание речи.** Parakeet TDT 0.6B v3, создано NVIDIA Corporation. Лицензия [CC BY 4.0](",
                  kCcByPage, "). Изменения ", kConverterName, ": конвертация в Core ML. Оригинал: [", kModelHubHost,
                  "/nvidia/parakeet-tdt-0.6b-v3](", kParakeetModelPage, "). Конвертированный снимок: [", kConverterName,
                  "/parakeet-tdt-0.6b-v3-coreml](", converted, "). Проект не аффилирован с NVIDIA Corporation или ",
                  kConverterName, " и не одобрен ими."});
    case Language::English:
      break;
  }
  return cat(
      {"**Speech recognition.** Parakeet TDT 0.6B v3, created by NVIDIA Corporation. Licensed under [CC BY 4.0](",
       kCcByPage, "). Modified by ", kConverterName, ": converted to Core ML. Original: [", kModelHubHost,
       "/nvidia/parakeet-tdt-0.6b-v3](", kParakeetModelPage, "). Converted snapshot: [", kConverterName,
       "/parakeet-tdt-0.6b-v3-coreml](", converted,
       "). This project is not affiliated with or endorsed by NVIDIA Corporation or ", kConverterName, "."});
}

std::string parakeet_credit_modified(Language language, std::string_view modification, std::string_view buildName,
                                     bool withOwnershipNotice, std::string_view converted) {
  const std::string_view ownershipNotice = withOwnershipNotice ? ownership_notice(language) : "";
  switch (language) {
    case Language::Ukrainian:
      return cat(
          {"**Розпізнавання мовлення.** Parakeet TDT 0.6B v3, створено NVIDIA Corporation. Ліцензія [CC BY 4.0](",
           kCcByPage, "). Зміни: ", modification, ". Оригінал: [", kModelHubHost, "/nvidia/parakeet-tdt-0.6b-v3](",
           kParakeetModelPage, "). Збірка: [", buildName, "](", converted, ").", ownershipNotice,
           " Проєкт не афілійований з NVIDIA Corporation або ", kConverterName, " і не схвалений ними."});
    case Language::Russian:
      return cat({"**Распознавание речи.** Parakeet TDT 0.6B v3, создано NVIDIA Corporation. Лицензия [CC BY 4.0](",
                  kCcByPage, "). Изменения: ", modification, ". Оригинал: [", kModelHubHost,
                  "/nvidia/parakeet-tdt-0.6b-v3](", kParakeetModelPage, "). Сборка: [", buildName, "](", converted,
                  ").", ownershipNotice, " Проект не аффилирован с NVIDIA Corporation или ", kConverterName,
                  " и не одобрен ими."});
    case Language::English:
      break;
  }
  return cat(
      {"**Speech recognition.** Parakeet TDT 0.6B v3, created by NVIDIA Corporation. Licensed under [CC BY 4.0](",
       kCcByPage, "). Modifications: ", modification, ". Original: [", kModelHubHost, "/nvidia/parakeet-tdt-0.6b-v3](",
       kParakeetModelPage, "). Build: [", buildName, "](", converted, ").", ownershipNotice,
       " This project is not affiliated with or endorsed by NVIDIA Corporation or ", kConverterName, "."});
}

std::string parakeet_onnx_credit(Language language, std::string_view converted) {
  switch (language) {
    case Language::Ukrainian:
      return cat(
          {"**Розпізнавання мовлення.** Parakeet TDT 0.6B v3, створено NVIDIA Corporation. Ліцензія [CC BY 4.0](",
           kCcByPage, "). Зміни k2-fsa (sherpa-onnx): конвертація в ONNX та квантування в int8. Оригінал: [",
           kModelHubHost, "/nvidia/parakeet-tdt-0.6b-v3](", kParakeetModelPage,
           "). Конвертований знімок: [sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8](", converted,
           "). Проєкт не афілійований з NVIDIA Corporation або k2-fsa і не схвалений ними."});
    case Language::Russian:
      return cat({"**Распознавание речи.** Parakeet TDT 0.6B v3, создано NVIDIA Corporation. Лицензия [CC BY 4.0](",
                  kCcByPage, "). Изменения k2-fsa (sherpa-onnx): конвертация в ONNX и квантование в int8. Оригинал: [",
                  kModelHubHost, "/nvidia/parakeet-tdt-0.6b-v3](", kParakeetModelPage,
                  "). Конвертированный снимок: [sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8](", converted,
                  "). Проект не аффилирован с NVIDIA Corporation или k2-fsa и не одобрен ими."});
    case Language::English:
      break;
  }
  return cat(
      {"**Speech recognition.** Parakeet TDT 0.6B v3, created by NVIDIA Corporation. Licensed under [CC BY 4.0](",
       kCcByPage, "). Modified by k2-fsa (sherpa-onnx): converted to ONNX and quantized to int8. Original: [",
       kModelHubHost, "/nvidia/parakeet-tdt-0.6b-v3](", kParakeetModelPage,
       "). Converted snapshot: [sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8](", converted,
       "). This project is not affiliated with or endorsed by NVIDIA Corporation or k2-fsa."});
}

std::string silero_credit(Language language, std::string_view converted) {
  switch (language) {
    case Language::Ukrainian:
      return cat({"**Визначення голосової активності.** Silero VAD, створено Silero Team. Ліцензія MIT. Зміни ",
                  kConverterName, ": конвертація у Core ML. Оригінал: [", kSileroRepositoryText, "](",
                  kSileroRepositoryPage, "). Конвертований знімок: [", kConverterName, "/silero-vad-coreml](",
                  converted, "). Проєкт не афілійований з Silero Team або ", kConverterName, " і не схвалений ними."});
    case Language::Russian:
      return cat({"**Определение голосовой активности.** Silero VAD, создано Silero Team. Лицензия MIT. Изменения ",
                  kConverterName, ": конвертация в Core ML. Оригинал: [", kSileroRepositoryText, "](",
                  kSileroRepositoryPage, "). Конвертированный снимок: [", kConverterName, "/silero-vad-coreml](",
                  converted, "). Проект не аффилирован с Silero Team или ", kConverterName, " и не одобрен ими."});
    case Language::English:
      break;
  }
  return cat({"**Voice activity detection.** Silero VAD, created by Silero Team. MIT License. Modified by ",
              kConverterName, ": converted to Core ML. Original: [", kSileroRepositoryText, "](", kSileroRepositoryPage,
              "). Converted snapshot: [", kConverterName, "/silero-vad-coreml](", converted,
              "). This project is not affiliated with or endorsed by Silero Team or ", kConverterName, "."});
}

std::string silero_onnx_credit(Language language, std::string_view source) {
  switch (language) {
    case Language::Ukrainian:
      return cat(
          {"**Визначення голосової активності.** Silero VAD, створено Silero Team. Ліцензія MIT. Модель "
           "використовується без змін, у форматі ONNX. Джерело: [",
           kSileroRepositoryText, "](", source, "). Проєкт не афілійований з Silero Team і не схвалений ними."});
    case Language::Russian:
      return cat(
          {"**Определение голосовой активности.** Silero VAD, создано Silero Team. Лицензия MIT. Модель используется "
           "без изменений, в формате ONNX. Источник: [",
           kSileroRepositoryText, "](", source, "). Проект не аффилирован с Silero Team и не одобрен ими."});
    case Language::English:
      break;
  }
  return cat(
      {"**Voice activity detection.** Silero VAD, created by Silero Team. MIT License. The model is used unmodified, "
       "in the ONNX format. Source: [",
       kSileroRepositoryText, "](", source, "). This project is not affiliated with or endorsed by Silero Team."});
}

std::string ctc_credit(Language language, std::string_view converted) {
  switch (language) {
    case Language::Ukrainian:
      return cat({"**Словник термінів.** Parakeet CTC 110M, створено NVIDIA Corporation. Ліцензія [CC BY 4.0](",
                  kCcByPage, "). Зміни ", kConverterName, ": конвертація у Core ML. Оригінал: [", kModelHubHost,
                  "/nvidia/parakeet-tdt_ctc-110m](", kCtcModelPage, "). Конвертований знімок: [", kConverterName,
                  "/parakeet-ctc-110m-coreml](", converted, "). Проєкт не афілійований з NVIDIA Corporation або ",
                  kConverterName, " і не схвалений ними."});
    case Language::Russian:
      return cat({"**Словарь терминов.** Parakeet CTC 110M, создано NVIDIA Corporation. Лицензия [CC BY 4.0](",
                  kCcByPage, "). Изменения ", kConverterName, ": конвертация в Core ML. Оригинал: [", kModelHubHost,
                  "/nvidia/parakeet-tdt_ctc-110m](", kCtcModelPage, "). Конвертированный снимок: [", kConverterName,
                  "/parakeet-ctc-110m-coreml](", converted, "). Проект не аффилирован с NVIDIA Corporation или ",
                  kConverterName, " и не одобрен ими."});
    case Language::English:
      break;
  }
  return cat({"**Term vocabulary.** Parakeet CTC 110M, created by NVIDIA Corporation. Licensed under [CC BY 4.0](",
              kCcByPage, "). Modified by ", kConverterName, ": converted to Core ML. Original: [", kModelHubHost,
              "/nvidia/parakeet-tdt_ctc-110m](", kCtcModelPage, "). Converted snapshot: [", kConverterName,
              "/parakeet-ctc-110m-coreml](", converted,
              "). This project is not affiliated with or endorsed by NVIDIA Corporation or ", kConverterName, "."});
}

std::string speaker_credit(Language language) {
  const std::string speakerFile = content_address(kSpeakerFilePath);
  switch (language) {
    case Language::Ukrainian:
      return cat({"**Відбитки голосу.** WeSpeaker CAM++ (VoxCeleb), створено WeSpeaker. Ліцензія [CC BY 4.0](",
                  kCcByPage, "). Оригінал: [wenet-e2e/wespeaker](", kWeSpeakerPage, "). ONNX-знімок: [sherpa-onnx](",
                  kSherpaOnnxFilePage, "). Файл розповсюдження: [speaker-embedding.onnx](", speakerFile,
                  "). Проєкт не афілійований з WeSpeaker або sherpa-onnx і не схвалений ними."});
    case Language::Russian:
      return cat({"**Отпечатки голоса.** WeSpeaker CAM++ (VoxCeleb), создано WeSpeaker. Лицензия [CC BY 4.0](",
                  kCcByPage, "). Оригинал: [wenet-e2e/wespeaker](", kWeSpeakerPage, "). ONNX-снимок: [sherpa-onnx](",
                  kSherpaOnnxFilePage, "). Распространяемый файл: [speaker-embedding.onnx](", speakerFile,
                  "). Проект не аффилирован с WeSpeaker или sherpa-onnx и не одобрен ими."});
    case Language::English:
      break;
  }
  return cat({"**Speaker embeddings.** WeSpeaker CAM++ (VoxCeleb), created by WeSpeaker. Licensed under [CC BY 4.0](",
              kCcByPage, "). Original: [wenet-e2e/wespeaker](", kWeSpeakerPage, "). ONNX snapshot: [sherpa-onnx](",
              kSherpaOnnxFilePage, "). Distributed file: [speaker-embedding.onnx](", speakerFile,
              "). This project is not affiliated with or endorsed by WeSpeaker or sherpa-onnx."});
}

std::string term_judge_credit(Language language) {
  const std::string termJudgeBuild = content_address(kTermJudgeBuildPath);
  switch (language) {
    case Language::Ukrainian:
      return cat({"**Модель судді термінів.** Qwen3-1.7B, створено Alibaba Cloud (Qwen Team). Ліцензія [Apache 2.0](",
                  kApachePage,
                  "). Зміни Brumo Studio: дотренована (LoRA, злита з вагами) відповідати, чи є слово в надиктованій "
                  "фразі технічним терміном; квантована в Q8_0. Оригінал: [",
                  kQwenModelPage, "](", kQwenModelPage, "). Використана збірка: [", termJudgeBuild, "](",
                  termJudgeBuild, "). Проєкт не афілійований з Alibaba Cloud (Qwen Team) і не схвалений нею."});
    case Language::Russian:
      return cat({"**Модель судьи терминов.** Qwen3-1.7B, создано Alibaba Cloud (Qwen Team). Лицензия [Apache 2.0](",
                  kApachePage,
                  "). Изменения Brumo Studio: дообучена (LoRA, слита с весами) отвечать, является ли слово в "
                  "надиктованной фразе техническим термином; квантована в Q8_0. Оригинал: [",
                  kQwenModelPage, "](", kQwenModelPage, "). Использованная сборка: [", termJudgeBuild, "](",
                  termJudgeBuild, "). Проект не аффилирован с Alibaba Cloud (Qwen Team) и не одобрен ею."});
    case Language::English:
      break;
  }
  return cat({"**Term judge model.** Qwen3-1.7B, created by Alibaba Cloud (Qwen Team). Licensed under [Apache 2.0](",
              kApachePage,
              "). Modified by Brumo Studio: fine-tuned (LoRA, merged) to answer whether a word in a dictated phrase is "
              "a technical term; quantised to Q8_0. Original: [",
              kQwenModelPage, "](", kQwenModelPage, "). Build used: [", termJudgeBuild, "](", termJudgeBuild,
              "). This project is not affiliated with or endorsed by Alibaba Cloud (Qwen Team)."});
}

std::string translation_credit(Language language, std::string_view modelLinks) {
  switch (language) {
    case Language::Ukrainian:
      return cat(
          {"**Моделі перекладу.** OPUS-MT, створено Language Technology Research Group, Гельсінський університет "
           "(Helsinki-NLP). Використовуються моделі ",
           modelLinks, ". Ліцензія [CC BY 4.0](", kCcByPage,
           "). Зміни Brumo Studio: конвертація у формат CTranslate2 та квантування в int8. Ваги не перенавчалися. "
           "Проєкт не афілійований з Гельсінським університетом."});
    case Language::Russian:
      return cat(
          {"**Модели перевода.** OPUS-MT, создано Language Technology Research Group, Хельсинкский университет "
           "(Helsinki-NLP). Используются модели ",
           modelLinks, ". Лицензия [CC BY 4.0](", kCcByPage,
           "). Изменения Brumo Studio: конвертация в формат CTranslate2 и квантование в int8. Веса не переобучались. "
           "Проект не аффилирован с Хельсинкским университетом."});
    case Language::English:
      break;
  }
  return cat(
      {"**Translation models.** OPUS-MT, created by the Language Technology Research Group at the University of "
       "Helsinki (Helsinki-NLP). Models used: ",
       modelLinks, ". Licensed under [CC BY 4.0](", kCcByPage,
       "). Modified by Brumo Studio: converted to the CTranslate2 format and quantized to int8. The weights were not "
       "retrained. The project is not affiliated with the University of Helsinki."});
}

std::string intelligence_credit(Language language, std::string_view displayName, std::string_view creator,
                                std::string_view licenceText, std::string_view note) {
  switch (language) {
    case Language::Ukrainian:
      return cat({"**Локальна модель стилізації.** ", displayName, ", створено ", creator, ". Ліцензія ", licenceText,
                  ". ", note, " Проєкт не афілійований з ", creator, " і не схвалений нею."});
    case Language::Russian:
      return cat({"**Локальная модель стилизации.** ", displayName, ", создано ", creator, ". Лицензия ", licenceText,
                  ". ", note, " Проект не аффилирован с ", creator, " и не одобрен ею."});
    case Language::English:
      break;
  }
  return cat({"**Local style-rewrite model.** ", displayName, ", created by ", creator, ". Licensed under ",
              licenceText, ". ", note, " This project is not affiliated with or endorsed by ", creator, "."});
}
}  // namespace kolvi::attribution_texts
