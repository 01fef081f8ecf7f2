#include "audio/SavedOutputVolumeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "app/AppIdentity.h"
#include "concurrency/Clocks.h"

namespace zandurex {

namespace {

bool writeAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
    if (count < 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

bool syncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

}  // namespace

std::filesystem::path SavedOutputVolumeFile::defaultPath() {
  return AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier) /
         "saved-output-volume.json";
}

bool SavedOutputVolumeFile::save(const Record& record) {
  std::error_code error;
  const auto folder = path_.parent_path();
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  const std::string text =
      nlohmann::json{{"device", record.target.deviceName}, {"volume", record.volume}}.dump();
  auto temporary = path_;
  temporary += ".tmp";
  const int descriptor =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  const bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
  ::close(descriptor);
  if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return syncFolder(folder);
}

std::optional<SavedOutputVolume::Record> SavedOutputVolumeFile::load() {
  std::ifstream file(path_);
  if (!file) return std::nullopt;
  try {
    const auto json = nlohmann::json::parse(file);
    return Record{{json.at("device").get<std::string>()}, json.at("volume").get<float>()};
  } catch (const nlohmann::json::exception&) {
    // Kept aside for a look, never overwritten in place.
    file.close();
    auto aside = path_;
    aside += ".unreadable-" + std::to_string(static_cast<long long>(Clocks::wallSeconds()));
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    return std::nullopt;
  }
}

void SavedOutputVolumeFile::clear() {
  std::error_code error;
  std::filesystem::remove(path_, error);
}

}  // namespace zandurex
