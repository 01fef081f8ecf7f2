#include "languages/Languages.h"

#include <algorithm>

namespace kolvi::languages {

bool is_language(std::string_view code) {
  return std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
}

}  // namespace kolvi::languages
