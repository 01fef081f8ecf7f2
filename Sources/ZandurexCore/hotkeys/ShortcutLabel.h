#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

// The text of a fixed shortcut, as the core writes it for this desktop
// (Ctrl, Alt, Shift, Super). A label the core cannot make is logged and
// shown empty; it never stops the application.
class ShortcutLabel {
 public:
  ShortcutLabel() = delete;

  enum class Part { control, option, shift, command, enter, escape, space };
  enum class Style { dense, spelled };

  static std::string_view rawValue(Part part);
  static std::optional<Part> named(std::string_view rawValue);

  static std::string text(const std::vector<Part>& parts, Style style = Style::dense);
  // The same for parts the core names by text ("f5", "k"); `function` is the
  // core's label function, replaceable so the refusal path can be exercised.
  static std::string text(const std::vector<std::string>& parts, Style style,
                          CoreFunction function = kolvi_shortcut_label);
};

}  // namespace zandurex
