#include "speech/SpeakerModelManifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "models/ModelNameRules.h"

namespace zandurex {

namespace {

using Failure = SpeakerModelManifest::Failure;

const nlohmann::json& member(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) throw std::invalid_argument(std::string("нет ключа ") + key);
  return *found;
}

std::string text(const nlohmann::json& object, const char* key) {
  const auto& value = member(object, key);
  if (!value.is_string()) throw std::invalid_argument(std::string("не строка: ") + key);
  return value.get<std::string>();
}

std::string url(const nlohmann::json& object, const char* key) {
  std::string value = text(object, key);
  if (!ModelNameRules::isAbsoluteURL(value)) throw std::invalid_argument(std::string("не адрес: ") + key);
  return value;
}

bool isHttps(std::string_view address) { return ModelNameRules::scheme(address) == "https"; }

}  // namespace

SpeakerModelManifest::Failure::Failure(Kind failureKind, std::string failingValue)
    : std::runtime_error("манифест модели голосов: неверное значение " + failingValue),
      kind(failureKind),
      value(std::move(failingValue)) {}

void SpeakerModelManifest::validate() const {
  for (const std::string* name : {&id, &cacheFolder, &modelDirectory}) {
    if (!ModelNameRules::isIdentifier(*name)) throw Failure(Failure::Kind::invalidIdentifier, id);
  }
  if (!ModelNameRules::isRepository(repository)) throw Failure(Failure::Kind::invalidRepository, repository);
  if (!ModelNameRules::isLowercaseHex(revision, 40)) throw Failure(Failure::Kind::invalidRevision, revision);
  if (!isHttps(originalURL) || !isHttps(convertedURL) || !isHttps(downloadBase) || !downloadBase.ends_with('/')) {
    throw Failure(Failure::Kind::invalidURL, downloadBase);
  }
  if (files.size() != 1) throw Failure(Failure::Kind::unexpectedFileCount, "");
  std::set<std::string> seen;
  for (const auto& file : files) {
    if (!ModelNameRules::isNormalizedPath(file.path) || file.bytes < 1 ||
        !ModelNameRules::isLowercaseHex(file.sha256, 64)) {
      throw Failure(Failure::Kind::invalidFile, file.path);
    }
    if (!seen.insert(file.path).second) throw Failure(Failure::Kind::duplicateFile, file.path);
  }
}

SpeakerModelManifest SpeakerModelManifest::decode(std::string_view json) {
  try {
    const auto object = nlohmann::json::parse(json);
    if (!object.is_object()) throw std::invalid_argument("манифест не объект");
    SpeakerModelManifest manifest;
    manifest.id = text(object, "id");
    manifest.repository = text(object, "repository");
    manifest.revision = text(object, "revision");
    manifest.cacheFolder = text(object, "cacheFolder");
    manifest.modelDirectory = text(object, "modelDirectory");
    manifest.license = text(object, "license");
    manifest.originalURL = url(object, "originalURL");
    manifest.convertedURL = url(object, "convertedURL");
    manifest.downloadBase = url(object, "downloadBase");
    const auto& files = member(object, "files");
    if (!files.is_array()) throw std::invalid_argument("files не массив");
    for (const auto& file : files) {
      if (!file.is_object() || !member(file, "bytes").is_number_integer()) {
        throw std::invalid_argument("файл без целого размера");
      }
      manifest.files.push_back({text(file, "path"), file.at("bytes").get<std::int64_t>(), text(file, "sha256")});
    }
    return manifest;
  } catch (const nlohmann::json::exception& error) {
    throw std::invalid_argument(error.what());
  }
}

}  // namespace zandurex
