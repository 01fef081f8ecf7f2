#include "attribution/Attribution.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "attribution/AttributionTexts.h"
#include "attribution/IntelligenceBlock.h"
#include "attribution/Manifest.h"
#include "attribution/TranslationBlock.h"
#include "json/Fields.h"

namespace kolvi::attribution {

namespace {

using attribution_texts::Language;

enum class Engine { CoreML, Onnx };

// Build name of a modified Core ML recognition build that names none.
constexpr std::string_view kDefaultBuildName = "brumo-studio/parakeet-tdt-0.6b-v3";
// The term judge is credited among the recognition models, not again here.
constexpr std::string_view kTermJudgeId = "term-judge-qwen3-1.7b-v1";

Language read_language(const Json& object) {
  return attribution_texts::language_from(json::require_string(object, "language"));
}

Engine read_engine(const Json& object) {
  const auto engine = json::optional_string(object, "engine").value_or("coreml");
  if (engine == "coreml") return Engine::CoreML;
  if (engine == "onnx") return Engine::Onnx;
  throw RequestRefused{};
}

bool non_empty(const std::optional<std::string>& text) { return text && !text->empty(); }

// A licence that is not Creative Commons needs the ownership notice.
bool wants_ownership_notice(const std::optional<std::string>& license) {
  if (!license) return false;
  std::string lowered = *license;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lowered.find("cc") == std::string::npos;
}

std::vector<std::string> recognition_credits(Language language, Engine engine, const Json& links) {
  const auto modification = json::optional_string(links, "parakeetModification");
  const auto buildName = json::optional_string(links, "parakeetBuildName");
  const bool notice = wants_ownership_notice(json::optional_string(links, "parakeetBuildLicense"));
  const std::string converted = json::require_string(links, "parakeetConverted");

  std::vector<std::string> credits;
  if (engine == Engine::CoreML) {
    credits.push_back(non_empty(modification)
                          ? attribution_texts::parakeet_credit_modified(
                                language, *modification,
                                non_empty(buildName) ? *buildName : std::string(kDefaultBuildName), notice, converted)
                          : attribution_texts::parakeet_credit(language, converted));
    credits.push_back(attribution_texts::silero_credit(language, json::require_string(links, "sileroConverted")));
    credits.push_back(attribution_texts::ctc_credit(language, json::require_string(links, "ctcConverted")));
    credits.push_back(attribution_texts::speaker_credit(language));
    credits.push_back(attribution_texts::term_judge_credit(language));
  } else {
    credits.push_back(
        non_empty(modification) && non_empty(buildName)
            ? attribution_texts::parakeet_credit_modified(language, *modification, *buildName, notice, converted)
            : attribution_texts::parakeet_onnx_credit(language, converted));
    credits.push_back(attribution_texts::silero_onnx_credit(language, json::require_string(links, "sileroSource")));
    credits.push_back(attribution_texts::speaker_credit(language));
  }
  return credits;
}

// First of each id, sorted by id bytes.
std::vector<Manifest> distinct_translation_manifests(const Json* value) {
  std::vector<Manifest> kept;
  for (auto& manifest : manifests_from(value)) {
    const bool seen = std::any_of(kept.begin(), kept.end(), [&](const Manifest& m) { return m.id == manifest.id; });
    if (!seen) kept.push_back(std::move(manifest));
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Manifest& a, const Manifest& b) { return a.id < b.id; });
  return kept;
}

std::string intelligence_id(const Json& element) {
  const Json* id = json::member(element, "id");
  return id != nullptr && id->is_string() ? id->get<std::string>() : std::string();
}

// The local language models to credit: first of each id, without the term
// judge, sorted by id bytes. Skipped elements are not read further.
std::vector<std::pair<std::string, const Json*>> distinct_intelligence_manifests(const Json& object) {
  std::vector<const Json*> candidates;
  if (const Json* list = json::member(object, "intelligenceManifests"); list != nullptr && !list->is_null()) {
    if (!list->is_array()) throw RequestRefused{};
    for (const auto& element : *list) candidates.push_back(&element);
  }
  if (const Json* single = json::member(object, "intelligenceManifest"); single != nullptr && !single->is_null()) {
    candidates.push_back(single);
  }
  std::vector<std::pair<std::string, const Json*>> kept;
  for (const Json* candidate : candidates) {
    std::string id = intelligence_id(*candidate);
    if (id == kTermJudgeId) continue;
    if (std::any_of(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == id; })) continue;
    kept.emplace_back(std::move(id), candidate);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return kept;
}

}  // namespace

Json all_credits(const Json& request) {
  const Json& object = json::require_object(request);
  const Language language = read_language(object);
  const Json* links = json::member(object, "links");
  if (links == nullptr || !links->is_object()) throw RequestRefused{};
  const Engine engine = read_engine(object);

  std::vector<std::string> credits = recognition_credits(language, engine, *links);
  const auto translationManifests = distinct_translation_manifests(json::member(object, "manifests"));
  if (!translationManifests.empty()) credits.push_back(translation_block(language, translationManifests));
  for (const auto& [id, manifest] : distinct_intelligence_manifests(object)) {
    credits.push_back(intelligence_block(language, *manifest));
  }
  return credits;
}

Json translation(const Json& request) {
  const Json& object = json::require_object(request);
  const auto manifests = manifests_from(json::member(object, "manifests"));
  return translation_block(read_language(object), manifests);
}

Json intelligence(const Json& request) {
  const Json& object = json::require_object(request);
  const Language language = read_language(object);
  const Json* manifest = json::member(object, "manifest");
  if (manifest == nullptr) throw RequestRefused{};
  return intelligence_block(language, *manifest);
}

}  // namespace kolvi::attribution
