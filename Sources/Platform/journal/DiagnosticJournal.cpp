#include "journal/DiagnosticJournal.h"

#include <time.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "bridge/Utf8Repair.h"
#include "concurrency/Clocks.h"
#include "diagnostics/DebugLog.h"
#include "files/AtomicFile.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

std::string formatted(double seconds, const char* pattern) {
  const auto whole = static_cast<time_t>(std::floor(seconds));
  tm local{};
  localtime_r(&whole, &local);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, pattern, &local);
  return std::string(text, length);
}

void mirror(std::string_view message) { SystemLog::write("app", LogLevel::notice, message); }

// The whole file, or nothing when it cannot be read or is not UTF-8.
std::optional<std::string> readUtf8(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad() || repairedUtf8(contents) != contents) return std::nullopt;
  return contents;
}

}  // namespace

DiagnosticJournal::Clock DiagnosticJournal::defaultClock() { return &Clocks::wallSeconds; }

DiagnosticJournal::DiagnosticJournal(std::filesystem::path file, Start start, Clock now)
    : file_(std::move(file)), now_(std::move(now)), enabled_(start == Start::recording) {
  if (start == Start::off) deleteFile();
}

void DiagnosticJournal::log(std::string message) {
  queue_.post([this, message = std::move(message)] {
    if (!enabled_) return;
    // Mirrored first, so a line the file cannot take still reaches the system log.
    mirror(message);
    createFolder();
    trimIfTooLarge();
    append(formatted(now_(), "%H:%M:%S") + "  " + message + "\n");
  });
}

void DiagnosticJournal::markLaunch(std::string text) {
  queue_.post([this, text = std::move(text)] {
    if (!enabled_) return;
    createFolder();
    trimIfTooLarge();
    append("=== " + text + " " + formatted(now_(), "%Y-%m-%d %H:%M:%S") + " ===\n");
    mirror(text);
  });
}

void DiagnosticJournal::startFresh(std::string text) {
  queue_.post([this, text = std::move(text)] {
    if (!enabled_) return;
    createFolder();
    AtomicFile::write(file_, "=== " + text + " ===\n");
    mirror(text);
  });
}

void DiagnosticJournal::setRecordingEnabled(bool enabled) {
  runAndWait([this, enabled] {
    enabled_ = enabled;
    if (!enabled) deleteFile();
  });
}

void DiagnosticJournal::flush() {
  runAndWait([] {});
}

void DiagnosticJournal::runAndWait(std::function<void()> work) {
  auto done = std::make_shared<std::promise<void>>();
  auto finished = done->get_future();
  queue_.post([work = std::move(work), done] {
    work();
    done->set_value();
  });
  finished.wait();
}

void DiagnosticJournal::createFolder() const {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
}

void DiagnosticJournal::trimIfTooLarge() const {
  std::error_code error;
  const auto size = std::filesystem::file_size(file_, error);
  if (error || size <= static_cast<std::uintmax_t>(maxFileSize)) return;
  const auto contents = readUtf8(file_);
  if (!contents) return;
  AtomicFile::write(file_, DebugLog::tail(*contents, maxLinesAfterTrim));
}

void DiagnosticJournal::append(std::string_view line) const {
  // Opened and closed per line: no handle stays open, and a file deleted by
  // someone else is made anew.
  std::FILE* stream = std::fopen(file_.c_str(), "ab");
  if (stream == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fclose(stream);
}

void DiagnosticJournal::deleteFile() const {
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

}  // namespace zandurex
