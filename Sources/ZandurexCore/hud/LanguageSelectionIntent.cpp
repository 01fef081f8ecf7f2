#include "hud/LanguageSelectionIntent.h"

namespace zandurex {

LanguageSelectionIntent::Ticket LanguageSelectionIntent::begin() { return {++revision_, generation_()}; }

bool LanguageSelectionIntent::isCurrent(const Ticket& ticket) const {
  return ticket.revision == revision_ && ticket.generation == generation_();
}

}  // namespace zandurex
