#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "SpaceVoice/SpaceVoicePaste.h"
#include "concurrency/MainQueue.h"
#include "dictation/DictationInsertion.h"
#include "insertion/InstantTargetRestorer.h"
#include "insertion/PasteInserter.h"

namespace zandurex {

// The one road by which a dictated text reaches the user's field: refused
// while secure input is on, focus brought back to the field where the
// recording started, pasted through the clipboard, and the inserter's answer
// turned into a DictationInsertion. The dictation, secretary mode and hover
// replace all insert through it. Main thread; it must outlive its inserts.
class DictationInsert {
 public:
  using Log = std::function<void(const std::string&)>;
  using Done = std::function<void(DictationInsertion)>;

  struct Request {
    std::string text{};
    // Between the clipboard write and the paste.
    std::chrono::milliseconds delay{0};
    // The process that must get the paste; the remembered field is then ignored.
    std::optional<std::int32_t> targetPid{};
    // The field that had the focus when recording started.
    std::optional<InstantTargetMemory> restoring{};
    // Runs once the paste keystroke or command went out.
    std::function<void()> onPasteSent{};
    std::shared_ptr<SpaceVoicePaste> spaceVoicePaste{};
  };

  DictationInsert(MainQueue& queue, PasteHAL hal, std::shared_ptr<Clipboard> clipboard,
                  InstantTargetRestorer::Hooks restorerHooks, Log log);

  // `done` runs once on the main thread. A stop before the restore skips it
  // and still pastes; the inserter decides what a stop does to the paste.
  void insert(Request request, std::stop_token stop, Done done);

  // Called at the start of every insert (the layout corrector forgets its
  // keyboard state and undo). Main thread.
  static inline std::function<void()> onExternalInsert;

 private:
  void paste(Request request, std::stop_token stop, Done done);
  DictationInsertion mapped(const TextInsertion& answer) const;

  PasteHAL hal_;
  PasteInserter inserter_;
  InstantTargetRestorer restorer_;
  Log log_;
};

}  // namespace zandurex
