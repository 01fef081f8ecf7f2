#include "models/PinnedModelInstaller.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "app/Uuid.h"
#include "concurrency/CancellationError.h"
#include "downloads/FileChecksum.h"
#include "files/AtomicFile.h"

namespace zandurex {

namespace fs = std::filesystem;

namespace {

// Only the whole path counts, compared without regard to ASCII letter case.
bool isReserved(const PinnedModelFile& file) {
  const std::string_view receipt = PinnedModelInstaller::receiptName;
  return file.path.size() == receipt.size() &&
         std::equal(file.path.begin(), file.path.end(), receipt.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

const PinnedModelFile* firstReserved(const PinnedModelManifest& manifest) {
  for (const auto& file : manifest.files) {
    if (isReserved(file)) return &file;
  }
  return nullptr;
}

void checkCancellation(std::stop_token stop) {
  if (stop.stop_requested()) throw CancellationError();
}

// The item's own size, a symbolic link not followed.
std::int64_t itemSize(const fs::path& item) {
  struct stat attributes {};
  if (::lstat(item.c_str(), &attributes) != 0) {
    throw fs::filesystem_error("read the attributes", item, std::error_code(errno, std::generic_category()));
  }
  return static_cast<std::int64_t>(attributes.st_size);
}

void requireRegularFile(const fs::path& item, const std::string& manifestPath) {
  if (fs::symlink_status(item).type() != fs::file_type::regular) {
    throw PinnedModelInstaller::Failure::nonRegularFile(manifestPath);
  }
}

void removeQuietly(const fs::path& item) {
  std::error_code ignored;
  fs::remove_all(item, ignored);
}

bool itemExists(const fs::path& item) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(item, ignored));
}

struct Receipt {
  std::string id;
  std::string revision;
};

std::optional<Receipt> readReceipt(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    const auto json = nlohmann::json::parse(in);
    const auto& id = json.at("id");
    const auto& revision = json.at("revision");
    if (!id.is_string() || !revision.is_string()) return std::nullopt;
    return Receipt{id.get<std::string>(), revision.get<std::string>()};
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// A rename, or a copy when the downloaded file lies on another volume.
void moveFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (!error) return;
  if (error != std::errc::cross_device_link) throw fs::filesystem_error("move the downloaded file", from, to, error);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::remove(from);
}

}  // namespace

PinnedModelInstaller::Failure::Failure(Kind failureKind, std::string message)
    : std::runtime_error(std::move(message)), kind(failureKind) {}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::httpStatus(int code) {
  Failure failure(Kind::httpStatus, "сервер ответил " + std::to_string(code));
  failure.status = code;
  return failure;
}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::sizeMismatch(std::string path, std::int64_t expected,
                                                                          std::int64_t actual) {
  Failure failure(Kind::sizeMismatch, "размер " + path + ": " + std::to_string(actual) + " вместо " +
                                          std::to_string(expected));
  failure.path = std::move(path);
  failure.expected = expected;
  failure.actual = actual;
  return failure;
}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::checksumMismatch(std::string path) {
  Failure failure(Kind::checksumMismatch, "контрольная сумма не сошлась: " + path);
  failure.path = std::move(path);
  return failure;
}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::reservedPath(std::string path) {
  Failure failure(Kind::reservedPath, "зарезервированное имя: " + path);
  failure.path = std::move(path);
  return failure;
}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::nonRegularFile(std::string path) {
  Failure failure(Kind::nonRegularFile, "не обычный файл: " + path);
  failure.path = std::move(path);
  return failure;
}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::invalidTotalSize() {
  return Failure(Kind::invalidTotalSize, "сумма размеров не помещается в 64 бита");
}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::rollbackFailed() {
  return Failure(Kind::rollbackFailed, "не удалось вернуть прежнюю модель");
}

PinnedModelInstaller::Failure PinnedModelInstaller::Failure::unusableModel(std::string path) {
  Failure failure(Kind::unusableModel, "модель не загрузилась: " + path);
  failure.path = std::move(path);
  return failure;
}

std::string PinnedModelInstaller::Failure::downloadFailureReasonKey() const {
  switch (kind) {
    case Kind::httpStatus:
      return status == 404 ? "downloads.failure.notFound" : "downloads.failure.unknown";
    case Kind::rollbackFailed:
      return "downloads.failure.diskError";
    default:
      return "downloads.failure.corrupted";
  }
}

PinnedModelInstaller::PinnedModelInstaller(fs::path root, Fetch fetch, Replace replace, RemoveBackup removeBackup,
                                           LoadCheck loadCheck)
    : root_(root.lexically_normal()),
      fetch_(std::move(fetch)),
      replace_(std::move(replace)),
      removeBackup_(std::move(removeBackup)),
      loadCheck_(std::move(loadCheck)) {}

fs::path PinnedModelInstaller::finalFolder(const PinnedModelManifest& manifest) const {
  return root_ / manifest.cacheFolder / manifest.modelDirectory;
}

bool PinnedModelInstaller::isInstalled(const PinnedModelManifest& manifest) const {
  try {
    manifest.validate();
  } catch (const PinnedModelManifest::Failure&) {
    return false;
  }
  if (firstReserved(manifest)) return false;
  const fs::path folder = finalFolder(manifest);
  const auto receipt = readReceipt(folder / receiptName);
  if (!receipt || receipt->id != manifest.id || receipt->revision != manifest.revision) return false;
  for (const auto& file : manifest.files) {
    try {
      if (itemSize(folder / file.path) != file.bytes) return false;
    } catch (const fs::filesystem_error&) {
      return false;
    }
  }
  return true;
}

std::optional<fs::path> PinnedModelInstaller::installedFolder(const PinnedModelManifest& manifest) const {
  if (!isInstalled(manifest)) return std::nullopt;
  return finalFolder(manifest);
}

fs::path PinnedModelInstaller::install(const PinnedModelManifest& manifest, std::stop_token stop,
                                       const ProgressCallback& progress) const {
  manifest.validate();
  if (const auto* reserved = firstReserved(manifest)) throw Failure::reservedPath(reserved->path);
  const fs::path final = finalFolder(manifest);
  if (isInstalled(manifest)) {
    if (progress) progress(1.0);
    return final;
  }
  const fs::path parent = final.parent_path();
  fs::create_directories(parent);
  const std::string uuid = newUuidString();
  const fs::path staging = parent / (".zandurex-model-staging-" + uuid);
  const fs::path pending = parent / (".zandurex-model-pending-" + uuid);
  const std::string backupName = ".zandurex-model-backup-" + uuid;
  try {
    fs::create_directories(staging);
    installFiles(manifest, staging, stop, progress);
    checkCancellation(stop);
    nlohmann::json receipt{{"id", manifest.id}, {"revision", manifest.revision}};
    writeFileAtomically(staging / receiptName, receipt.dump());
    // A snapshot that would end the process when loaded never replaces one that works.
    if (loadCheck_) loadCheck_(manifest, staging, stop);
    fs::rename(staging, pending);
    checkCancellation(stop);
    if (itemExists(final)) {
      replaceExisting(final, pending, parent / backupName, backupName);
    } else {
      fs::rename(pending, final);
    }
  } catch (...) {
    removeQuietly(staging);
    removeQuietly(pending);
    throw;
  }
  if (manifest.files.empty() && progress) progress(1.0);
  return final;
}

void PinnedModelInstaller::installFiles(const PinnedModelManifest& manifest, const fs::path& staging,
                                        std::stop_token stop, const ProgressCallback& progress) const {
  const auto total = manifest.totalBytes();
  if (!total) throw Failure::invalidTotalSize();
  std::int64_t completed = 0;
  for (const auto& file : manifest.files) {
    checkCancellation(stop);
    const std::string url = manifest.downloadURL(file);
    const ProgressCallback fileProgress = [&](std::optional<double> fraction) {
      if (!fraction || !progress) return;
      const double overall = (*fraction * static_cast<double>(file.bytes) + static_cast<double>(completed)) /
                             static_cast<double>(*total);
      if (overall < 1.0) progress(overall);
    };
    const auto downloaded = fetch_(url, stop, fileProgress);
    try {
      const int status = downloaded.response.status;
      if (status < 200 || status > 299) throw Failure::httpStatus(status);
      checkCancellation(stop);
      requireRegularFile(downloaded.file, file.path);
      const fs::path destination = staging / file.path;
      fs::create_directories(destination.parent_path());
      moveFile(downloaded.file, destination);
    } catch (...) {
      if (!downloaded.file.empty()) removeQuietly(downloaded.file);
      throw;
    }
    const fs::path destination = staging / file.path;
    requireRegularFile(destination, file.path);
    const std::int64_t size = itemSize(destination);
    if (size != file.bytes) throw Failure::sizeMismatch(file.path, file.bytes, size);
    if (FileChecksum::sha256Hex(destination) != file.sha256) throw Failure::checksumMismatch(file.path);
    completed += size;
    if (progress) progress(static_cast<double>(completed) / static_cast<double>(*total));
  }
}

void PinnedModelInstaller::uninstall(const PinnedModelManifest& manifest) const {
  manifest.validate();
  const fs::path final = finalFolder(manifest);
  if (!itemExists(final)) return;
  const fs::path removing = final.parent_path() / (".zandurex-model-removing-" + newUuidString());
  fs::rename(final, removing);
  fs::remove_all(removing);
}

void PinnedModelInstaller::replaceExisting(const fs::path& final, const fs::path& pending, const fs::path& backup,
                                           const std::string& backupName) const {
  try {
    replace_(final, pending, backupName);
  } catch (...) {
    if (!itemExists(backup)) throw;
    try {
      if (itemExists(final)) fs::remove_all(final);
      fs::rename(backup, final);
    } catch (...) {
      throw Failure::rollbackFailed();
    }
    throw;
  }
  if (itemExists(backup)) removeBackup_(backup);
}

void PinnedModelInstaller::renameReplace(const fs::path& final, const fs::path& pending,
                                         const std::string& backupName) {
  fs::rename(final, final.parent_path() / backupName);
  fs::rename(pending, final);
}

void PinnedModelInstaller::removeFolder(const fs::path& folder) { fs::remove_all(folder); }

}  // namespace zandurex
