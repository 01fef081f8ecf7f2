#include "models/PinnedSnapshots.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "logging/SystemLog.h"
#include "onnx/SherpaModelFiles.h"

namespace zandurex {
namespace {

bool holdsModel(const std::filesystem::path& folder) {
  try {
    SherpaModelFiles::inDirectory(folder);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::filesystem::path PinnedSnapshots::install(const ModelStore& store, const PinnedModelManifest& model,
                                               const ProgressCallback& progress, std::stop_token stop) {
  if (std::optional<std::filesystem::path> installed = store.installedFolder(model)) {
    if (progress) progress(1.0);
    return *installed;
  }
  return store.install(model, progress, std::move(stop), ModelStore::Lock::crossProcess);
}

std::optional<std::filesystem::path> PinnedSnapshots::parakeetDirectoryOverride() {
  const char* value = std::getenv(std::string(parakeetDirectoryVariable).c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  const std::filesystem::path folder(value);
  if (holdsModel(folder)) return folder;
  const std::filesystem::path candidate = folder / parakeetModelDirectory;
  std::error_code ignored;
  if (std::filesystem::is_directory(candidate, ignored)) return candidate;
  return std::nullopt;
}

SherpaRecognizer PinnedSnapshots::load(const std::filesystem::path& installedFolder, const ModelLoadCheck& check) {
  if (const std::optional<std::filesystem::path> developerFolder = parakeetDirectoryOverride()) {
    SystemLog::write("recognition", LogLevel::warning,
                     "распознавание: модель берётся из " + developerFolder->string() + " (" +
                         std::string(parakeetDirectoryVariable) + "), без проверки установщика");
    return SherpaRecognizer(*developerFolder, recognitionThreads, SherpaDecoding::greedy(), "", &check);
  }
  return SherpaRecognizer(installedFolder, recognitionThreads, SherpaDecoding::greedy(), "");
}

}  // namespace zandurex
