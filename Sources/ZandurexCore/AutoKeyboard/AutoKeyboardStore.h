#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "AutoKeyboard/AutoKeyboardSettings.h"
#include "hotkeys/DocumentFile.h"
#include "settings/ObserverSet.h"

namespace zandurex {

// Owns the layout corrector's settings for the life of the process: reads
// "autokeyboard.json" once, takes every change through update(), which
// normalises it through the core and writes the file (atomically, through the
// DocumentFile) only when the value really changed, and tells observers of
// each new value. One store per process. Main thread only: every call,
// observer and callback runs synchronously on the calling thread.
//
// A file that exists but cannot be read or decoded leaves the store on the
// defaults and is kept: the first save moves it aside with a time stamp before
// writing, and when that move fails the save fails rather than overwrite it.
class AutoKeyboardStore {
 public:
  static constexpr const char* fileName = "autokeyboard.json";

  enum class UpdateOutcome {
    unchanged,  // the normalised value equals the current one: nothing stored or written
    saved,
    notSaved,  // stored and announced, but the file keeps its previous content (logged)
  };

  // `file` is the settings file, normally fileName in defaultDirectory().
  // Reads it; never writes.
  explicit AutoKeyboardStore(std::unique_ptr<DocumentFile> file);

  // The application-support folder of the bundle identifier; not created here.
  static std::filesystem::path defaultDirectory();

  const AutoKeyboardSettings& settings() const { return settings_; }
  // Stores and announces the value as it is: neither normalised nor saved.
  void setSettings(AutoKeyboardSettings value);

  // Called with each new value before settings() holds it: use the value
  // handed over, not the property.
  ObserverToken observeSettings(std::function<void(const AutoKeyboardSettings&)> observer) {
    return observers_.observe(std::move(observer));
  }

  // Called once, after the new value is stored, whenever `enabled` flips.
  std::function<void()> onEnabledChange;

  // Runs the mutation on a copy, normalises it, and stores and saves it when
  // it differs from the current value.
  UpdateOutcome update(const std::function<void(AutoKeyboardSettings&)>& mutation);

  // Reads the file again and stores what it holds (the defaults when it
  // cannot be used), whether or not that differs.
  void reload();

 private:
  AutoKeyboardSettings load();
  // Nothing on success, else what failed.
  std::optional<std::string> save();

  std::unique_ptr<DocumentFile> file_;
  bool keepsUnusableFile_ = false;
  AutoKeyboardSettings settings_;
  ObserverSet<AutoKeyboardSettings> observers_;
};

}  // namespace zandurex
