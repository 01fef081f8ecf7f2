#include "AutoKeyboard/AutoKeyboardStore.h"

#include <utility>

#include "app/AppIdentity.h"
#include "logging/SystemLog.h"

namespace zandurex {
namespace {

constexpr std::string_view category = "autokeyboard";

}  // namespace

AutoKeyboardStore::AutoKeyboardStore(std::unique_ptr<DocumentFile> file) : file_(std::move(file)), settings_(load()) {}

std::filesystem::path AutoKeyboardStore::defaultDirectory() {
  return AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier);
}

void AutoKeyboardStore::setSettings(AutoKeyboardSettings value) {
  observers_.notify(value);
  const bool enabledFlipped = value.enabled != settings_.enabled;
  settings_ = std::move(value);
  if (enabledFlipped && onEnabledChange) onEnabledChange();
}

AutoKeyboardStore::UpdateOutcome AutoKeyboardStore::update(const std::function<void(AutoKeyboardSettings&)>& mutation) {
  auto next = settings_;
  mutation(next);
  next = next.clamped();
  if (next == settings_) return UpdateOutcome::unchanged;
  setSettings(std::move(next));
  if (const auto failure = save()) {
    SystemLog::write(category, LogLevel::error, "The layout-correction settings were not saved: " + *failure);
    return UpdateOutcome::notSaved;
  }
  return UpdateOutcome::saved;
}

void AutoKeyboardStore::reload() { setSettings(load()); }

AutoKeyboardSettings AutoKeyboardStore::load() {
  keepsUnusableFile_ = false;
  if (const auto text = file_->read()) {
    try {
      return AutoKeyboardSettings::decoded(JSONValue::decode(*text)).clamped();
    } catch (const std::exception&) {
      // The reason stays out of the log: parser messages quote the file, which holds the user's templates.
      SystemLog::write(category, LogLevel::warning,
                       "The layout-correction settings file is unusable and will be kept aside");
    }
  }
  // A missing file is the first start; an existing one must survive the next save.
  keepsUnusableFile_ = file_->exists();
  return AutoKeyboardSettings::defaults();
}

std::optional<std::string> AutoKeyboardStore::save() {
  std::string text;
  try {
    text = settings_.encoded().serialized();
  } catch (const std::exception& error) {
    return std::string("the settings could not be encoded: ") + error.what();
  }
  if (keepsUnusableFile_) {
    if (const auto failure = file_->moveAside()) return "the unusable file could not be kept aside: " + *failure;
    keepsUnusableFile_ = false;
  }
  return file_->replace(text);
}

}  // namespace zandurex
