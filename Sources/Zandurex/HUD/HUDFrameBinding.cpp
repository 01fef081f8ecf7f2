#include "HUD/HUDFrameBinding.h"

#include "settings/AppearanceStore.h"

namespace zandurex {

void bindSavedFrame(HUDCallbacks& callbacks, AppearanceStore& store) {
  callbacks.savedHUDFrame = [&store] { return store.hudFrame(); };
  callbacks.onHUDFrameChange = [&store](const SubtitleFrame& frame) { store.setHudFrame(frame); };
}

}  // namespace zandurex
