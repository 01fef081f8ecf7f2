#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "concurrency/SerialExecutor.h"

namespace zandurex {

// The one plain-text diagnostic journal: time-stamped lines in a file,
// mirrored to the system log (category "app"), recorded only while the user
// allows problem reports. Over 5,242,880 bytes the file is cut to its last
// 20,000 lines before the next line. Nothing typed, dictated or recognised,
// and no secret, may be passed in.
//
// log, markLaunch and startFresh may be called from any thread and never
// block; lines of one caller keep their order. setRecordingEnabled and flush
// block until the journal's worker reaches them and must not be called from
// work running on it. File failures are never reported: the line is lost.
class DiagnosticJournal {
 public:
  static constexpr std::int64_t maxFileSize = 5'242'880;
  static constexpr long maxLinesAfterTrim = 20'000;

  // Seconds since 1970; stamps are written in the local time zone.
  using Clock = std::function<double()>;

  // How the journal starts: recording; off, deleting the file at once; or
  // undecided, off until switched and leaving the file alone.
  enum class Start { recording, off, undecided };

  DiagnosticJournal(std::filesystem::path file, Start start, Clock now = defaultClock());

  // "HH:mm:ss  message".
  void log(std::string message);
  // "=== text yyyy-MM-dd HH:mm:ss ===".
  void markLaunch(std::string text);
  // Replaces the whole file with "=== text ===".
  void startFresh(std::string text);
  // Off deletes the file, after the lines queued before.
  void setRecordingEnabled(bool enabled);
  // Returns once everything queued before has been written.
  void flush();

  const std::filesystem::path& file() const { return file_; }

  static Clock defaultClock();

 private:
  void createFolder() const;
  void trimIfTooLarge() const;
  void append(std::string_view line) const;
  void deleteFile() const;
  void runAndWait(std::function<void()> work);

  const std::filesystem::path file_;
  const Clock now_;
  bool enabled_;          // read and written on the worker only
  SerialExecutor queue_;  // last: its worker stops before the rest goes
};

}  // namespace zandurex
