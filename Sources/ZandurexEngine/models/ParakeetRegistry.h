#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "concurrency/KolviMutex.h"
#include "models/PinnedModelManifest.h"
#include "network/StreamingHttpClient.h"

namespace zandurex {

// Which tuned transducer revision the content host offers, kept for a day in
// ".zandurex-parakeet-registry.json" beside the models, and which revision is
// installed, recorded in ".zandurex-parakeet-installed.json". It never
// downloads model files and never deletes anything.
//
// The content host's pointer ("recognition/parakeet.json") and the manifest
// it names are taken only over https with a 2xx answer, and only a manifest
// that validates, is a "parakeet" and lives in a plain folder of
// "ModelsRegistry" is offered; anything else counts as no answer.
//
// Threading: every operation may be called from any thread. State is guarded
// by a lock that is never held during a fetch, so other operations run while
// one fetches; two stale fetches both write, and the later write stands.
// Nothing throws, nothing is logged.
class ParakeetRegistry {
 public:
  // Fetches a document's body; throws on any failure.
  using FetchData = std::function<std::string(const std::string& url)>;
  using IsInstalled = std::function<bool(const PinnedModelManifest& manifest)>;

  struct Configuration {
    std::string base;  // the recognition folder on the content host, https, no trailing "/"
    std::filesystem::path cacheRoot;
    PinnedModelManifest fallback;
    FetchData fetchData;
    std::function<double()> now;  // seconds since 1970
    double maxAge = 86400;
    IsInstalled isInstalled;  // default: the pinned installer's check under cacheRoot
  };

  // The cache folder of every registry revision.
  static constexpr std::string_view registryFolder = "ModelsRegistry";

  explicit ParakeetRegistry(Configuration configuration);

  // The process's registry: the content host's recognition folder, the
  // default cache root, the pinned transducer, fetches through `client` with
  // the registry's time-outs (5 s without data, 10 s in all).
  static Configuration defaultConfiguration(StreamingHttpClient& client);

  // What is offered now: the cache while younger than maxAge (a time in the
  // future counts as young), else a fresh fetch, else the stale cache.
  std::optional<PinnedModelManifest> currentOffer();
  // The cache of any age, without the network.
  std::optional<PinnedModelManifest> knownOffer();
  // The cache of any age, else the fallback.
  PinnedModelManifest knownManifest();
  // The first installed of: the cached offer, the installed record, the fallback.
  std::optional<PinnedModelManifest> installedManifest();
  // The first installed registry revision (never the pinned transducer).
  std::optional<PinnedModelManifest> installedRegistryManifest();
  // When the manifest's snapshot receipt was last modified, seconds since 1970.
  std::optional<double> installedAt(const PinnedModelManifest& manifest) const;

  const PinnedModelManifest& fallback() const { return configuration_.fallback; }
  bool isInstalled(const PinnedModelManifest& manifest) const { return configuration_.isInstalled(manifest); }

 private:
  struct CacheEntry {
    double fetchedAt = 0;
    PinnedModelManifest manifest;
  };
  struct State {
    std::optional<CacheEntry> cachedEntry;
    bool hasLoadedCacheFromDisk = false;
  };

  std::optional<CacheEntry> loadedCache();
  std::optional<PinnedModelManifest> fetchAndValidateManifest() const;
  std::optional<PinnedModelManifest> firstInstalled(bool registryOnly);
  std::filesystem::path registryFile() const;
  std::filesystem::path installedFile() const;
  static std::optional<CacheEntry> readEntry(const std::filesystem::path& file);
  void write(const CacheEntry& entry, const std::filesystem::path& file) const;

  Configuration configuration_;
  KolviMutex<State> state_;
};

}  // namespace zandurex
