#pragma once

#include <functional>
#include <optional>
#include <string>

#include "audio/AudioSource.h"
#include "audio/SourceMenuItems.h"
#include "status/MenuAction.h"

namespace zandurex {

// Where every chosen row of the tray menu and of the source menus goes. A
// command reaches the string handler once one is installed (a host that
// deals in identifiers), else the action handler; source rows always reach
// the source handler, after the subtitle-source selection follows them.
// Main thread.
class MenuActions {
 public:
  using ActionHandler = std::function<void(MenuAction)>;
  using SourceHandler = std::function<void(const SourceMenuAction&)>;
  using IdentifierHandler = std::function<void(const std::string&)>;

  MenuActions(ActionHandler onAction, SourceHandler onSource)
      : onAction_(std::move(onAction)), onSource_(std::move(onSource)) {}

  // Replaces an earlier handler.
  void install(IdentifierHandler onIdentifier) { onIdentifier_ = std::move(onIdentifier); }

  void perform(MenuAction action) const;
  void perform(const SourceMenuAction& action);

  // The source live subtitles listen to, as chosen in the source menus.
  const std::optional<AudioSource>& selectedSource() const { return selectedSource_; }
  void setSelectedSource(std::optional<AudioSource> source) { selectedSource_ = std::move(source); }

 private:
  ActionHandler onAction_;
  SourceHandler onSource_;
  IdentifierHandler onIdentifier_;
  std::optional<AudioSource> selectedSource_;
};

}  // namespace zandurex
