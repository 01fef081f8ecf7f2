#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/LayoutFixKeyClasses.h"
#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// The installed layouts, in the system's order, with the key classes the
// core derived from them; small questions about them for the corrector.
struct LayoutTables {
  std::vector<LayoutFixLayout> layouts;
  LayoutFixKeyClasses classes;

  // The first layout with that identifier; none for an absent one.
  const LayoutFixLayout* layout(const std::optional<std::string>& id) const;
  // What the key types in that layout ("12", "12s"…); none when either is missing.
  std::optional<std::string> character(const std::string& key, const std::optional<std::string>& id) const;
  // Whether the layout types something with the plain key of that code.
  bool prints(std::uint16_t code, const std::optional<std::string>& id) const;
  // Whether the layout is written in Russian or Ukrainian.
  bool isCyrillic(const std::optional<std::string>& id) const;

  friend bool operator==(const LayoutTables&, const LayoutTables&) = default;
};

}  // namespace zandurex
