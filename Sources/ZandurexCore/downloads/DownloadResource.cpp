#include "downloads/DownloadResource.h"

#include "bridge/RequiredCall.h"
#include "downloads/DownloadConstants.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct KindRequest {
  std::string id;
};
ZANDUREX_JSON_RECORD(KindRequest, id)

struct Kind {
  bool isIntelligenceModel = false;
  bool isAppleDictionary = false;
  bool isLocalModel = false;
  std::optional<std::string> labelKey;
};
ZANDUREX_JSON_RECORD(Kind, isIntelligenceModel, isAppleDictionary, isLocalModel, labelKey)

struct WorthCheckingRequest {
  std::vector<std::string> all;
  std::vector<std::string> sourceLanguages;
  std::vector<std::string> supportedSourceLanguages;
};
ZANDUREX_JSON_RECORD(WorthCheckingRequest, all, sourceLanguages, supportedSourceLanguages)

struct WorthCheckingAnswer {
  std::vector<std::string> resources;
};
ZANDUREX_JSON_RECORD(WorthCheckingAnswer, resources)

Kind kindOf(const std::string& id) {
  return requiredCall<Kind>(kolvi_download_resource_kind, KindRequest{id}, "kolvi_download_resource_kind");
}

std::vector<DownloadResource> resourcesOf(const std::vector<std::string>& ids) {
  std::vector<DownloadResource> resources;
  resources.reserve(ids.size());
  for (const auto& id : ids) resources.emplace_back(id);
  return resources;
}

}  // namespace

std::optional<DownloadResource> DownloadResource::appleSpeech(std::string_view languageCode) {
  const auto& table = DownloadConstants::shared().appleSpeech;
  const auto entry = table.find(std::string(languageCode));
  if (entry == table.end()) return std::nullopt;
  return DownloadResource(entry->second);
}

DownloadResource DownloadResource::appleTranslation(std::string_view from, std::string_view to) {
  std::string id = DownloadConstants::shared().appleTranslationPrefix;
  id.append(from).append("-").append(to);
  return DownloadResource(std::move(id));
}

DownloadResource DownloadResource::intelligenceModel(std::string_view modelId) {
  return DownloadResource(DownloadConstants::shared().intelligencePrefix + std::string(modelId));
}

const std::vector<DownloadResource>& DownloadResource::builtIn() {
  static const std::vector<DownloadResource> list = {
      parakeet,
      vad,
      appleTranslation("ru", "en"),
      appleTranslation("en", "ru"),
      appleTranslation("uk", "en"),
      appleTranslation("en", "uk"),
      appleTranslation("ru", "uk"),
      appleTranslation("uk", "ru"),
  };
  return list;
}

const std::vector<DownloadResource>& DownloadResource::recognitionResources() {
  static const std::vector<DownloadResource> list = resourcesOf(DownloadConstants::shared().recognitionResources);
  return list;
}

std::vector<DownloadResource> DownloadResource::worthChecking(const std::vector<DownloadResource>& resources,
                                                              const std::vector<std::string>& sourceLanguages,
                                                              const std::vector<std::string>& supportedSourceLanguages) {
  WorthCheckingRequest request{{}, sourceLanguages, supportedSourceLanguages};
  request.all.reserve(resources.size());
  for (const auto& resource : resources) request.all.push_back(resource.id);
  const auto answer =
      requiredCall<WorthCheckingAnswer>(kolvi_downloads_worth_checking, request, "kolvi_downloads_worth_checking");
  return resourcesOf(answer.resources);
}

bool DownloadResource::isIntelligenceModel() const { return kindOf(id).isIntelligenceModel; }
bool DownloadResource::isAppleDictionary() const { return kindOf(id).isAppleDictionary; }
bool DownloadResource::isLocalModel() const { return kindOf(id).isLocalModel; }
std::optional<std::string> DownloadResource::labelKey() const { return kindOf(id).labelKey; }

}  // namespace zandurex
