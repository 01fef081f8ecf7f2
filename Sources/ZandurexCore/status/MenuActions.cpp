#include "status/MenuActions.h"

namespace zandurex {

void MenuActions::perform(MenuAction action) const {
  if (onIdentifier_) {
    onIdentifier_(std::string(identifier(action)));
  } else if (onAction_) {
    onAction_(action);
  }
}

void MenuActions::perform(const SourceMenuAction& action) {
  if (action.kind == SourceMenuAction::Kind::selectSource) selectedSource_ = action.source;
  if (action.kind == SourceMenuAction::Kind::clearSubtitleSource) selectedSource_.reset();
  if (onSource_) onSource_(action);
}

}  // namespace zandurex
