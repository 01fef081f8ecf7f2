#include "models/ParakeetRegistry.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "concurrency/Clocks.h"
#include "files/AtomicFile.h"
#include "models/ModelCacheReadiness.h"
#include "models/ModelNameRules.h"
#include "models/PinnedAudioModels.h"
#include "models/PinnedModelInstaller.h"
#include "network/HttpBodyFetch.h"

namespace zandurex {

namespace fs = std::filesystem;

namespace {

// A pointer or manifest is a few kilobytes; anything far larger is not one.
constexpr std::size_t kDocumentLimit = 1 << 20;

std::optional<std::string> pointedManifestURL(const std::string& body) {
  try {
    const auto json = nlohmann::json::parse(body);
    const auto& address = json.at("manifest");
    if (!address.is_string()) return std::nullopt;
    std::string url = address.get<std::string>();
    if (!ModelNameRules::isAbsoluteURL(url) || ModelNameRules::scheme(url) != "https") return std::nullopt;
    return url;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

ParakeetRegistry::ParakeetRegistry(Configuration configuration) : configuration_(std::move(configuration)) {
  configuration_.cacheRoot = configuration_.cacheRoot.lexically_normal();
  if (!configuration_.now) configuration_.now = &Clocks::wallSeconds;
  if (!configuration_.isInstalled) {
    configuration_.isInstalled = [root = configuration_.cacheRoot](const PinnedModelManifest& manifest) {
      return ModelCacheReadiness::isInstalled(manifest, root);
    };
  }
}

ParakeetRegistry::Configuration ParakeetRegistry::defaultConfiguration(StreamingHttpClient& client) {
  Configuration configuration;
  configuration.base = "https://" ZANDUREX_CONTENT_HOST "/recognition";
  configuration.cacheRoot = ModelCacheReadiness::defaultCacheRoot();
  configuration.fallback = PinnedAudioModels::parakeet();
  configuration.fetchData = [&client](const std::string& url) {
    const HttpRequest request{url, {}, std::chrono::seconds(5), std::chrono::seconds(10)};
    return HttpBodyFetch::body(client, request, kDocumentLimit);
  };
  return configuration;
}

fs::path ParakeetRegistry::registryFile() const {
  return configuration_.cacheRoot / ".zandurex-parakeet-registry.json";
}

fs::path ParakeetRegistry::installedFile() const {
  return configuration_.cacheRoot / ".zandurex-parakeet-installed.json";
}

std::optional<ParakeetRegistry::CacheEntry> ParakeetRegistry::readEntry(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    const auto json = nlohmann::json::parse(in);
    const auto& fetchedAt = json.at("fetchedAt");
    if (!fetchedAt.is_number()) return std::nullopt;
    return CacheEntry{fetchedAt.get<double>(), PinnedModelManifestJSON::fromJSON(json.at("manifest"))};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void ParakeetRegistry::write(const CacheEntry& entry, const fs::path& file) const {
  try {
    const nlohmann::json json{{"fetchedAt", entry.fetchedAt},
                              {"manifest", PinnedModelManifestJSON::toJSON(entry.manifest)}};
    std::error_code ignored;
    fs::create_directories(configuration_.cacheRoot, ignored);
    writeFileAtomically(file, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const std::exception&) {
    // The file keeps what it held; the registry works from memory meanwhile.
  }
}

std::optional<ParakeetRegistry::CacheEntry> ParakeetRegistry::loadedCache() {
  // Read at most once; another process's later writes are not seen.
  return state_.withLock([this](State& state) {
    if (!state.hasLoadedCacheFromDisk) {
      state.hasLoadedCacheFromDisk = true;
      state.cachedEntry = readEntry(registryFile());
    }
    return state.cachedEntry;
  });
}

std::optional<PinnedModelManifest> ParakeetRegistry::currentOffer() {
  const auto cached = loadedCache();
  if (cached) {
    const double age = configuration_.now() - cached->fetchedAt;
    if (age < configuration_.maxAge) return cached->manifest;
  }
  const auto fetched = fetchAndValidateManifest();
  if (!fetched) {
    if (cached) return cached->manifest;
    return std::nullopt;
  }
  // Records the revision installed now while the cache still names it.
  installedManifest();
  const CacheEntry entry{configuration_.now(), *fetched};
  write(entry, registryFile());
  state_.withLock([&](State& state) { state.cachedEntry = entry; });
  return fetched;
}

std::optional<PinnedModelManifest> ParakeetRegistry::fetchAndValidateManifest() const {
  try {
    const auto address = pointedManifestURL(configuration_.fetchData(configuration_.base + "/parakeet.json"));
    if (!address) return std::nullopt;
    auto manifest = PinnedModelManifestJSON::decode(configuration_.fetchData(*address));
    manifest.validate();
    // Folder names from the network decide where files land: only a plain
    // folder of the registry's own cache folder is accepted.
    if (manifest.id != configuration_.fallback.id || manifest.cacheFolder != registryFolder ||
        manifest.modelDirectory.starts_with('.')) {
      return std::nullopt;
    }
    return manifest;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<PinnedModelManifest> ParakeetRegistry::knownOffer() {
  const auto cached = loadedCache();
  if (!cached) return std::nullopt;
  return cached->manifest;
}

PinnedModelManifest ParakeetRegistry::knownManifest() {
  return knownOffer().value_or(configuration_.fallback);
}

std::optional<PinnedModelManifest> ParakeetRegistry::installedManifest() { return firstInstalled(false); }

std::optional<PinnedModelManifest> ParakeetRegistry::installedRegistryManifest() { return firstInstalled(true); }

std::optional<PinnedModelManifest> ParakeetRegistry::firstInstalled(bool registryOnly) {
  std::optional<CacheEntry> record = readEntry(installedFile());
  if (record) {
    try {
      record->manifest.validate();
    } catch (const PinnedModelManifest::Failure&) {
      record.reset();
    }
  }
  std::vector<PinnedModelManifest> candidates;
  if (const auto cached = loadedCache()) candidates.push_back(cached->manifest);
  if (record) candidates.push_back(record->manifest);
  if (!registryOnly) candidates.push_back(configuration_.fallback);

  const auto& pinned = PinnedAudioModels::parakeet();
  for (const auto& candidate : candidates) {
    if (registryOnly && (candidate == configuration_.fallback || (candidate.cacheFolder == pinned.cacheFolder &&
                                                                  candidate.modelDirectory == pinned.modelDirectory))) {
      continue;
    }
    if (!configuration_.isInstalled(candidate)) continue;
    if (!record || !(record->manifest == candidate)) write({configuration_.now(), candidate}, installedFile());
    return candidate;
  }
  return std::nullopt;
}

std::optional<double> ParakeetRegistry::installedAt(const PinnedModelManifest& manifest) const {
  const fs::path receipt = configuration_.cacheRoot / manifest.cacheFolder / manifest.modelDirectory /
                           std::string(PinnedModelInstaller::receiptName);
  struct stat attributes {};
  if (::stat(receipt.c_str(), &attributes) != 0) return std::nullopt;
  return static_cast<double>(attributes.st_mtim.tv_sec) + static_cast<double>(attributes.st_mtim.tv_nsec) / 1e9;
}

}  // namespace zandurex
