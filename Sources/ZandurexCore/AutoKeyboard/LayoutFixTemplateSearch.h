#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/KeyboardTransformation.h"
#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// One search hit: the template at `index` of the searched list, and whether
// its text must be inserted by paste rather than typed.
struct LayoutFixTemplateMatch {
  std::int64_t index = 0;
  bool paste = false;

  friend bool operator==(const LayoutFixTemplateMatch&, const LayoutFixTemplateMatch&) = default;
};

// {"index", "paste"}: "index" is required, a missing "paste" reads as false.
void from_json(const nlohmann::json& json, LayoutFixTemplateMatch& match);

// The template picker's search and the paste rule, asked of the core.
// Stateless; runs on the caller's thread; never throws.
class LayoutFixTemplateSearch {
 public:
  LayoutFixTemplateSearch() = delete;

  // Matches in the core's order (trigger starts with the query, then contains
  // it, then the text contains it; queries are also read as typed on the
  // other layouts when `currentLayout` names one). Empty when the core
  // refuses or its answer does not read.
  static std::vector<LayoutFixTemplateMatch> search(const std::string& query,
                                                    const std::vector<KeyboardTransformation>& transformations,
                                                    const std::vector<LayoutFixLayout>& layouts,
                                                    const std::optional<std::string>& currentLayout);

  // Whether a text must be pasted rather than typed. An empty text is typed
  // without asking; when the core cannot tell, paste, which is always safe.
  static bool needsPaste(const std::string& text);
};

}  // namespace zandurex
