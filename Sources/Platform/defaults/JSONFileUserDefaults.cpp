#include "defaults/JSONFileUserDefaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/FileTimeStamp.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

constexpr std::string_view kCategory = "settings";
constexpr std::string_view kAsideSuffix = ".unreadable.json";

std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// Keys are the application's own names, but a file name must never climb out
// of the folder whatever a key holds.
std::string fileNamePart(std::string_view key) {
  std::string part;
  for (const char c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_';
    part += plain ? c : '_';
  }
  return part.empty() ? "_" : part;
}

enum class ReadResult { read, missing, failed };

ReadResult readWhole(const std::filesystem::path& file, std::string& contents) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::missing : ReadResult::failed;
  contents.clear();
  char buffer[65536];
  ReadResult result = ReadResult::read;
  for (;;) {
    const auto count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      result = ReadResult::failed;
      break;
    }
    contents.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return result;
}

std::optional<JSONValue> parsed(std::string_view text) {
  try {
    return JSONValue::decode(text);
  } catch (const JSONValue::DecodeError&) {
    return std::nullopt;
  }
}

void log(LogLevel level, std::string line) { SystemLog::write(kCategory, level, line); }

}  // namespace

std::filesystem::path JSONFileUserDefaults::standardFile(std::string_view bundleIdentifier) {
  auto configHome = absoluteFromEnvironment("XDG_CONFIG_HOME");
  if (!configHome) {
    const auto home = absoluteFromEnvironment("HOME");
    configHome = home ? *home / ".config" : std::filesystem::temp_directory_path();
  }
  return *configHome / bundleIdentifier / "defaults.json";
}

JSONFileUserDefaults::JSONFileUserDefaults(std::filesystem::path file) : file_(std::move(file)) {
  state_.withLock([this](State& state) { load(state); });
}

void JSONFileUserDefaults::load(State& state) {
  AtomicFile::removeLeftovers(file_);
  std::string contents;
  const auto read = readWhole(file_, contents);
  if (read == ReadResult::missing) return;
  const auto document = read == ReadResult::read ? parsed(contents) : std::nullopt;
  if (document && document->kind() == JSONValue::Kind::object) {
    for (const auto& [key, value] : document->json().items()) state.values.emplace(key, JSONValue(value));
    return;
  }
  // Starting empty would let the next write replace the user's settings.
  if (const auto aside = AtomicFile::moveAside(file_, fileTimeStamp())) {
    log(LogLevel::error, "настройки: файл " + file_.string() + " не читается, отложен как " + aside->string());
  } else {
    state.writable = false;
    log(LogLevel::error, "настройки: файл " + file_.string() + " не читается и не отложен; изменения не сохраняются");
  }
}

std::optional<JSONValue> JSONFileUserDefaults::value(std::string_view key) const {
  return state_.withLock([&](const State& state) -> std::optional<JSONValue> {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return std::nullopt;
    return found->second;
  });
}

void JSONFileUserDefaults::setValue(std::string_view key, const JSONValue& value) {
  try {
    value.serialized();
  } catch (const std::runtime_error&) {
    log(LogLevel::error, "настройки: значение " + std::string(key) + " не записывается в JSON, отброшено");
    return;
  }
  state_.withLock([&](State& state) {
    state.values.insert_or_assign(std::string(key), value);
    persist(state);
  });
}

void JSONFileUserDefaults::removeValue(std::string_view key) {
  state_.withLock([&](State& state) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return;
    state.values.erase(found);
    persist(state);
  });
}

void JSONFileUserDefaults::persist(const State& state) const {
  if (!state.writable) return;
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : state.values) document[key] = value.json();
  const auto text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::strict) + "\n";
  if (const auto error = AtomicFile::write(file_, text)) log(LogLevel::error, "настройки: не записаны: " + *error);
}

void JSONFileUserDefaults::keepAside(std::string_view key, const JSONValue& value) {
  state_.withLock([&](State&) {
    const auto prefix = fileNamePart(key) + ".";
    const auto folder = file_.parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const auto name = entry.path().filename().string();
      if (!name.starts_with(prefix) || !name.ends_with(kAsideSuffix)) continue;
      std::string contents;
      if (readWhole(entry.path(), contents) == ReadResult::read && parsed(contents) == value) return;
    }
    std::string text;
    try {
      text = value.serialized() + "\n";
    } catch (const std::runtime_error&) {
      return;  // nothing JSON can hold: there is no document to keep
    }
    const auto stamp = fileTimeStamp();
    for (int attempt = 1; attempt < 100; ++attempt) {
      const auto name = prefix + stamp + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + std::string(kAsideSuffix);
      const auto failed = AtomicFile::write(folder / name, text, AtomicFile::Existing::keep);
      if (!failed) {
        log(LogLevel::warning, "настройки: нечитаемое значение " + std::string(key) + " отложено в " + name);
        return;
      }
      if (!std::filesystem::exists(folder / name)) {
        log(LogLevel::error, "настройки: нечитаемое значение " + std::string(key) + " не отложено: " + *failed);
        return;
      }
    }
  });
}

}  // namespace zandurex
