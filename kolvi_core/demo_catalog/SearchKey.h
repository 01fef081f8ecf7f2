#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kolvi::demo_catalog {

// The text as it is compared in search: compatibility decomposition, marks
// removed, full case folding (no Turkic mappings). Ё and е, ß and ss, ﬁ and fi
// get the same key. `text` is valid UTF-8.
std::string key(std::string_view text);

// The pieces of a key between runs of white space, empty pieces dropped.
std::vector<std::string> words(std::string_view key);

}  // namespace kolvi::demo_catalog
