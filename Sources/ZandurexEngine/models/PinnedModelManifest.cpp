#include "models/PinnedModelManifest.h"

#include <limits>
#include <set>

#include "models/ManifestFields.h"
#include "models/ModelNameRules.h"

namespace zandurex {

namespace {

using Failure = PinnedModelManifest::Failure;

// RFC 3986 path characters stay; every other byte is percent-encoded.
std::string encodedSegment(std::string_view segment) {
  static constexpr std::string_view kKept = "-._~!$&'()*+,;=:@";
  std::string encoded;
  for (const char c : segment) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
        kKept.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0f];
    }
  }
  return encoded;
}

std::string encodedPath(std::string_view path) {
  std::string encoded;
  std::size_t start = 0;
  for (;;) {
    const auto slash = path.find('/', start);
    encoded += encodedSegment(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
    if (slash == std::string_view::npos) return encoded;
    encoded += '/';
    start = slash + 1;
  }
}

std::optional<nlohmann::json> optionalMember(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return std::nullopt;
  return *found;
}

}  // namespace

PinnedModelManifest::Failure::Failure(Kind failureKind, std::string failingValue)
    : std::runtime_error("манифест модели: неверное значение " + failingValue),
      kind(failureKind),
      value(std::move(failingValue)) {}

void PinnedModelManifest::validate() const {
  for (const std::string* name : {&id, &cacheFolder, &modelDirectory}) {
    if (!ModelNameRules::isIdentifier(*name)) throw Failure(Failure::Kind::invalidIdentifier, *name);
  }
  if (!ModelNameRules::isRepository(repository)) throw Failure(Failure::Kind::invalidRepository, repository);
  if (!ModelNameRules::isLowercaseHex(revision, 40)) throw Failure(Failure::Kind::invalidRevision, revision);
  std::set<std::string> seen;
  for (const auto& file : files) {
    if (!ModelNameRules::isNormalizedPath(file.path)) throw Failure(Failure::Kind::invalidPath, file.path);
    if (file.bytes < 1) throw Failure(Failure::Kind::invalidSize, file.path);
    if (!ModelNameRules::isLowercaseHex(file.sha256, 64)) throw Failure(Failure::Kind::invalidChecksum, file.path);
    if (!seen.insert(file.path).second) throw Failure(Failure::Kind::duplicatePath, file.path);
  }
  if (downloadBase && (ModelNameRules::scheme(*downloadBase) != "https" ||
                       !ModelNameRules::isAbsoluteURL(*downloadBase) || !downloadBase->ends_with('/'))) {
    throw Failure(Failure::Kind::invalidDownloadBase, *downloadBase);
  }
}

std::string PinnedModelManifest::downloadURL(const PinnedModelFile& file) const {
  validate();
  if (!ModelNameRules::isNormalizedPath(file.path)) throw Failure(Failure::Kind::invalidPath, file.path);
  if (downloadBase) return *downloadBase + encodedPath(file.path);
  return std::string(hubBase) + "/" + encodedPath(repository) + "/resolve/" + revision + "/" + encodedPath(file.path);
}

std::string PinnedModelManifest::reportVersion() const {
  std::string source = repository;
  if (downloadBase) {
    std::string base = *downloadBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    source = base.substr(base.rfind('/') + 1);
  }
  return source + " rev " + revision.substr(0, 12);
}

std::optional<std::int64_t> PinnedModelManifest::totalBytes() const {
  std::int64_t total = 0;
  for (const auto& file : files) {
    if (file.bytes < 0 || total > std::numeric_limits<std::int64_t>::max() - file.bytes) return std::nullopt;
    total += file.bytes;
  }
  return total;
}

PinnedModelManifest PinnedModelManifestJSON::fromJSON(const nlohmann::json& object) {
  PinnedModelManifest manifest;
  ManifestFields::readShared(object, manifest);
  manifest.files = ManifestFields::files<PinnedModelFile>(object);
  if (optionalMember(object, "downloadBase")) manifest.downloadBase = ManifestFields::url(object, "downloadBase");
  if (optionalMember(object, "modification")) manifest.modification = ManifestFields::text(object, "modification");
  if (const auto modifications = optionalMember(object, "modifications")) {
    if (!modifications->is_object()) throw std::invalid_argument("modifications не объект");
    std::map<std::string, std::string> byLanguage;
    for (const auto& [language, value] : modifications->items()) {
      if (!value.is_string()) throw std::invalid_argument("modifications: не строка");
      byLanguage.emplace(language, value.get<std::string>());
    }
    manifest.modifications = std::move(byLanguage);
  }
  return manifest;
}

nlohmann::json PinnedModelManifestJSON::toJSON(const PinnedModelManifest& manifest) {
  nlohmann::json files = nlohmann::json::array();
  for (const auto& file : manifest.files) {
    files.push_back({{"path", file.path}, {"bytes", file.bytes}, {"sha256", file.sha256}});
  }
  nlohmann::json object{{"id", manifest.id},
                        {"repository", manifest.repository},
                        {"revision", manifest.revision},
                        {"cacheFolder", manifest.cacheFolder},
                        {"modelDirectory", manifest.modelDirectory},
                        {"license", manifest.license},
                        {"originalURL", manifest.originalURL},
                        {"convertedURL", manifest.convertedURL},
                        {"files", std::move(files)}};
  if (manifest.downloadBase) object["downloadBase"] = *manifest.downloadBase;
  if (manifest.modification) object["modification"] = *manifest.modification;
  if (manifest.modifications) object["modifications"] = *manifest.modifications;
  return object;
}

PinnedModelManifest PinnedModelManifestJSON::decode(std::string_view text) {
  try {
    return fromJSON(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& error) {
    throw std::invalid_argument(error.what());
  }
}

std::string PinnedModelManifestJSON::encode(const PinnedModelManifest& manifest) {
  return toJSON(manifest).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zandurex
