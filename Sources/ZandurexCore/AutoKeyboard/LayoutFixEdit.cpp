#include "AutoKeyboard/LayoutFixEdit.h"

#include <utility>

namespace zandurex {

std::optional<LayoutFixReplacement> answeredReplacement(const std::optional<std::int64_t>& deleteCount,
                                                        const std::optional<std::string>& text,
                                                        const std::optional<std::string>& switchTo,
                                                        const std::optional<LayoutFixEdit>& undo,
                                                        std::int64_t historyUsed,
                                                        std::vector<std::string> alternatives) {
  if (!deleteCount || !text || !undo) return std::nullopt;
  return LayoutFixReplacement{LayoutFixEdit{*deleteCount, *text, switchTo}, *undo, historyUsed,
                              std::move(alternatives)};
}

}  // namespace zandurex
