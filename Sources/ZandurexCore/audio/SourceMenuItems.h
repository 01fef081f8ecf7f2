#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioSource.h"
#include "audio/AudioSourceLister.h"
#include "audio/SourcePickerModel.h"

namespace zandurex {

// What choosing a row of the source picker asks the status menu to do.
struct SourceMenuAction {
  enum class Kind { selectSource, setMeetingApplication, setMeetingMicrophone, clearSubtitleSource };
  Kind kind;
  std::optional<AudioSource> source;          // selectSource, setMeetingApplication
  std::optional<std::string> microphoneUID;   // setMeetingMicrophone; none: no microphone

  bool operator==(const SourceMenuAction&) const = default;
};

// One row of the source picker's menu, top to bottom; the toolkit's menu is
// built from these.
struct SourceMenuItem {
  enum class Kind { header, row, separator };
  Kind kind = Kind::row;
  std::string title;
  bool isEnabled = false;
  bool isChecked = false;
  std::optional<SourceMenuAction> action;  // only on enabled rows

  bool operator==(const SourceMenuItem&) const = default;
};

// The picker's menu for freshly taken lists. localized gives the text of a
// localisation key ("menu.applications", "menu.noAudioApplications",
// "menu.microphones", "menu.noMicrophones", "menu.noMicrophone").
std::vector<SourceMenuItem> sourceMenuItems(
    const std::vector<ListedApplication>& applications, const std::vector<AudioSource>& devices,
    const SourcePickerModel::Mode& mode,
    const std::function<std::string(std::string_view key)>& localized);

}  // namespace zandurex
