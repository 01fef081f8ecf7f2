#include "service/SpokenLanguage.h"

namespace zandurex {

std::optional<std::string> SpokenLanguage::detect(const std::string&, const std::vector<TranslationTarget>&,
                                                  const std::optional<std::string>&) {
  return std::nullopt;
}

}  // namespace zandurex
