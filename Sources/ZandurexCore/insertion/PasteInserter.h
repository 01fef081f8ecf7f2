#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "concurrency/MainQueue.h"
#include "insertion/Clipboard.h"
#include "insertion/PasteHAL.h"
#include "insertion/TextInsertion.h"

namespace zandurex {

// Puts a text into whatever application has the keyboard focus by way of the
// clipboard: snapshot, transient write, paste, confirmation by the field,
// restore. Main thread only; every step waits on the main queue and never
// blocks it.
//
// The user's clipboard comes back after a confirmed paste nobody else's
// write overtook. Every other ending leaves the text on the clipboard for a
// hand paste, and gives the user's content back after a grace period if the
// clipboard still holds our text then.
class PasteInserter {
 public:
  using Done = std::function<void(TextInsertion)>;

  struct Options {
    // Between the clipboard write and the paste (the user's paste delay).
    std::chrono::milliseconds delay{0};
    // How long an unconfirmed text stays on the clipboard.
    std::chrono::milliseconds restoreGrace{std::chrono::seconds(10)};
    // Called once, right after the paste went out.
    std::function<void()> onPasteSent;
  };

  PasteInserter(MainQueue& queue, PasteHAL hal, std::shared_ptr<Clipboard> clipboard, Options options);

  // `targetPid` names the process that gets the paste when a focused element
  // was found; `done` runs once on the main thread. A stop request before
  // delivery ends with clipboardOnly, after it with the unconfirmed result.
  void insert(const std::string& text, std::optional<std::int32_t> targetPid, std::stop_token stop, Done done);

  // An inserter with other options over the same desktop that shares this
  // one's pending restore, so a quick second paste still gives the user's
  // own content back rather than the first paste's text.
  PasteInserter withOptions(Options options) const;

  // Puts the text on the clipboard for the user; no snapshot, no paste.
  void leaveInClipboard(const std::string& text);

 private:
  struct PendingRestore;
  class Attempt;

  PasteInserter(const PasteInserter& shared, Options options);

  MainQueue& queue_;
  PasteHAL hal_;
  std::shared_ptr<Clipboard> clipboard_;
  Options options_;
  // The grace restore not yet due, shared with the attempts.
  std::shared_ptr<std::optional<PendingRestore>> pending_;
};

}  // namespace zandurex
