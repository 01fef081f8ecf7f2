#pragma once
// Speech-model snapshots published on the loopback HTTPS server, and the real
// download stack (libcurl client, resumable downloader) to fetch them.
#include <sodium.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "downloads/RangeResumableDownloader.h"
#include "files/FlockFileLock.h"
#include "models/ModelDownloadLock.h"
#include "models/PinnedModelInstaller.h"
#include "models/PinnedModelManifest.h"
#include "models/PinnedModelStore.h"
#include "network/CurlHttpClient.h"
#include "support/LoopbackHttpsServer.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {

inline std::string sha256Of(const std::string& bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return hex.data();
}

inline std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string revisionOf(char digit) { return std::string(40, digit); }

// Publishes snapshots under "/models/<directory>/<revision>/" and fetches them
// through the application's own download stack.
class ModelShelf {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;  // path, content

  PinnedModelManifest publish(const std::string& id, const std::string& revision, const std::string& cacheFolder,
                              const std::string& directory, const Files& files) {
    PinnedModelManifest manifest;
    manifest.id = id;
    manifest.repository = "zandurex-test/" + directory;
    manifest.revision = revision;
    manifest.cacheFolder = cacheFolder;
    manifest.modelDirectory = directory;
    manifest.license = "MIT";
    manifest.originalURL = "https://models.example/" + directory;
    manifest.convertedURL = "https://models.example/" + directory + "/tree/" + revision;
    const std::string folder = "/models/" + directory + "/" + revision + "/";
    manifest.downloadBase = server.url(folder);
    for (const auto& [path, content] : files) {
      server.serve(folder + path, {content, "\"" + sha256Of(content).substr(0, 16) + "\"", ""});
      manifest.files.push_back({path, static_cast<std::int64_t>(content.size()), sha256Of(content)});
    }
    return manifest;
  }

  // The server path of a published file.
  static std::string pathOf(const PinnedModelManifest& manifest, const std::string& file) {
    return "/models/" + manifest.modelDirectory + "/" + manifest.revision + "/" + file;
  }

  PinnedModelInstaller::Fetch fetchInto(const std::filesystem::path& partials) {
    auto downloader = std::make_shared<RangeResumableDownloader>(partials, client);
    return [downloader](const std::string& url, std::stop_token stop, const ProgressCallback& progress) {
      return downloader->download(url, stop, progress);
    };
  }

  LoopbackHttpsServer server;
  CurlHttpClient client{{LoopbackHttpsServer::certificate()}};
};

// The real pinned-model store over a temporary cache root, installing what
// the shelf publishes; the download lock polls quickly.
struct ShelfModelStore {
  ModelShelf shelf;
  TemporaryFolder root;
  const PinnedModelInstaller installer{root.path(), shelf.fetchInto(root / ".zandurex-download-partial")};
  const ModelDownloadLock downloadLock{
      root.path(), FlockFileLock::open, {std::chrono::milliseconds(10), std::chrono::seconds(3600)}};
  const PinnedModelStore store{installer, downloadLock};
};

}  // namespace zandurex::test
