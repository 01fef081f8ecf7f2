#pragma once
// The layout that text typed on a layout is converted to.
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"
#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::partner_layout {

// Languages that pair texts beginning with "en-" enable, in pair order.
std::vector<Language> enabled_cyrillic(const std::vector<std::string>& pair_texts);

// The raw pair texts are compared as text.
const Layout* partner_of(Language language, const Layouts& layouts, const std::vector<std::string>& pair_texts,
                         const std::optional<std::string>& preferred_cyrillic,
                         const std::optional<std::string>& preferred_latin);

// {"active", "layouts", "pairs", "preferredCyrillic"?, "asciiCapableLayoutId"?}
// -> {"partner": id or null}.
Json partner_layout(const Json& request);

}  // namespace kolvi::layout_fix::partner_layout
