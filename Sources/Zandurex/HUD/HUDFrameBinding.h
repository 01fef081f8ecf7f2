#pragma once

#include "HUD/HUDCallbacks.h"

namespace zandurex {

class AppearanceStore;

// Both dictation panels share one saved frame, kept by the preferences
// store under "hudPanelFrame" (its width with the dictation settings).
// The store must outlive the panels.
void bindSavedFrame(HUDCallbacks& callbacks, AppearanceStore& store);

}  // namespace zandurex
