#include "models/ParakeetModelFolders.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "models/ParakeetRegistry.h"
#include "models/PinnedAudioModels.h"
#include "models/PinnedModelInstaller.h"

namespace zandurex {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> entries(ParakeetFolderFamily family, const fs::path& cacheRoot) {
  const auto& pinned = PinnedAudioModels::parakeet();
  if (family == ParakeetFolderFamily::pinnedModel) return {cacheRoot / pinned.cacheFolder / pinned.modelDirectory};
  std::vector<fs::path> listed;
  std::error_code error;
  for (fs::directory_iterator it(cacheRoot / ParakeetRegistry::registryFolder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->path().filename().string().starts_with('.')) listed.push_back(it->path());
  }
  std::stable_sort(listed.begin(), listed.end(),
                   [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
  return listed;
}

// Links resolved, "." and ".." gone; the path itself when it cannot be resolved.
fs::path resolved(const fs::path& path) {
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(path, error);
  return (error ? path : canonical).lexically_normal();
}

std::string lowerCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool hasTransducerReceipt(const fs::path& folder) {
  std::ifstream in(folder / std::string(PinnedModelInstaller::receiptName), std::ios::binary);
  if (!in) return false;
  try {
    const auto id = nlohmann::json::parse(in).at("id");
    return id.is_string() && id.get<std::string>() == PinnedAudioModels::parakeet().id;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

std::vector<fs::path> ParakeetModelFolders::removable(ParakeetFolderFamily family, const PinnedModelManifest& keeping,
                                                      const fs::path& cacheRoot) {
  std::vector<std::string> prefixes;
  for (const std::string_view root : {std::string_view("Models"), ParakeetRegistry::registryFolder}) {
    std::string prefix = resolved(cacheRoot / std::string(root)).string();
    if (!prefix.ends_with('/')) prefix += '/';
    prefixes.push_back(std::move(prefix));
  }
  const std::string kept = lowerCased(resolved(cacheRoot / keeping.cacheFolder / keeping.modelDirectory).string());

  std::vector<fs::path> found;
  for (const auto& entry : entries(family, cacheRoot)) {
    std::error_code error;
    const auto status = fs::symlink_status(entry, error);
    if (error || status.type() != fs::file_type::directory) continue;
    if (!hasTransducerReceipt(entry)) continue;
    const std::string path = resolved(entry).string();
    const bool inside = std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) {
      return path.size() > prefix.size() && path.starts_with(prefix);
    });
    if (!inside || lowerCased(path) == kept) continue;
    found.push_back(entry);
  }
  return found;
}

std::vector<fs::path> ParakeetModelFolders::remove(ParakeetFolderFamily family, const PinnedModelManifest& keeping,
                                                   const fs::path& cacheRoot) {
  std::vector<fs::path> removed;
  for (const auto& folder : removable(family, keeping, cacheRoot)) {
    std::error_code error;
    fs::remove_all(folder, error);
    if (!error) removed.push_back(folder);
  }
  return removed;
}

}  // namespace zandurex
