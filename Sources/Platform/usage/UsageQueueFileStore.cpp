#include "usage/UsageQueueFileStore.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "app/AppIdentity.h"
#include "files/AtomicFile.h"

namespace zandurex {

UsageQueueFileStore::UsageQueueFileStore(std::filesystem::path folder)
    : fileURL_(folder / "usage-queue.json"),
      windowURL_(folder / "usage-window.json"),
      onboardingURL_(folder / "onboarding-queue.json") {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
}

UsageQueueFileStore UsageQueueFileStore::forBundle(std::string_view bundleIdentifier) {
  return UsageQueueFileStore(AppIdentity::applicationSupportFolder(bundleIdentifier));
}

std::optional<std::string> UsageQueueFileStore::read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) return std::nullopt;
  return bytes;
}

void UsageQueueFileStore::replace(const std::filesystem::path& file, std::string_view bytes) {
  AtomicFile::write(file, bytes);
}

}  // namespace zandurex
