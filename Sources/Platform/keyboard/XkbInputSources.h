#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/InputSourceProviding.h"
#include "keyboard/XkbLayoutName.h"

using Display = struct _XDisplay;

namespace zandurex {

// The keyboard layouts of the X display as input sources: each XKB group is
// one layout, named by the keymap rules ("xkb:us", "xkb:ru"), described from
// the server's keymap through libxkbcommon. Selecting one locks its group and
// reads the group back. Its own display connection; one thread at a time
// (the main thread). Without a display every answer is empty or false.
class XkbInputSources final : public InputSourceProviding {
 public:
  // `beforeSelect` hears the identifier of every switch just before it is
  // made, so a watcher of layout changes can tell ours from the user's.
  explicit XkbInputSources(std::function<void(const std::string&)> beforeSelect = {});

  std::vector<LayoutFixLayout> installedLayouts() const override;
  std::vector<std::string> enabledKeyboardLayoutLanguages() const;
  std::optional<std::string> currentLayoutID() const override;
  // The current layout when it types ASCII, else the first installed one that does.
  std::optional<std::string> currentASCIICapableLayoutID() const override;
  bool select(const std::string& id) override;

  // The groups as the rules name them, in group order.
  std::vector<XkbLayoutName> layoutNames() const;
  // The locked-and-latched group in effect; none without a display.
  std::optional<std::uint32_t> currentGroup() const;

 private:
  struct DisplayClose {
    void operator()(Display* display) const;
  };
  std::unique_ptr<Display, DisplayClose> display_;
  std::function<void(const std::string&)> beforeSelect_;
};

}  // namespace zandurex
