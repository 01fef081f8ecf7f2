#include "audio/ApplicationIdentity.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace zandurex {

namespace {

std::optional<std::string> property(const ApplicationIdentity::Properties& properties,
                                    const char* key) {
  const auto found = properties.find(key);
  if (found == properties.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

std::optional<std::int64_t> processID(const ApplicationIdentity::Properties& properties) {
  const auto text = property(properties, "application.process.id");
  if (!text) return std::nullopt;
  std::int64_t pid = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), pid);
  if (error != std::errc() || end != text->data() + text->size() || pid <= 0) return std::nullopt;
  return pid;
}

std::string baseName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::optional<ApplicationIdentity::Owner> ApplicationIdentity::of(
    const Properties& properties, std::int64_t ownPid, const std::string& ownHost,
    const ExecutablePath& executablePath) {
  const auto pid = processID(properties);
  const auto host = property(properties, "application.process.host");
  const bool local = !host || *host == ownHost;
  if (pid && local && *pid == ownPid) return std::nullopt;

  const auto desktopID = property(properties, "application.id");
  const auto binary = property(properties, "application.process.binary");
  const auto name = property(properties, "application.name");
  std::optional<std::string> identity = desktopID;
  if (!identity && pid && local) identity = executablePath(*pid);
  if (!identity) identity = binary;
  if (!identity) identity = name;
  if (!identity) return std::nullopt;

  std::string shown = name ? *name : desktopID ? *desktopID : binary ? baseName(*binary)
                                                                      : baseName(*identity);
  return Owner{*identity, shown};
}

std::optional<std::string> ApplicationIdentity::executablePath(std::int64_t pid) {
  std::error_code error;
  const auto path =
      std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
  if (error || path.empty()) return std::nullopt;
  return path.string();
}

}  // namespace zandurex
