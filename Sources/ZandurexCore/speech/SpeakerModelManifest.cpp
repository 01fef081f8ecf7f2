#include "speech/SpeakerModelManifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "models/ManifestFields.h"
#include "models/ModelNameRules.h"

namespace zandurex {

namespace {

using Failure = SpeakerModelManifest::Failure;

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
    SpeakerModelManifest manifest;
    ManifestFields::readShared(object, manifest);
    manifest.downloadBase = ManifestFields::url(object, "downloadBase");
    manifest.files = ManifestFields::files<File>(object);
    return manifest;
  } catch (const nlohmann::json::exception& error) {
    throw std::invalid_argument(error.what());
  }
}

}  // namespace zandurex
