#pragma once

#include "service/ServiceHealth.h"
#include "settings/AppearanceStore.h"
#include "settings/values/StyleEngineMode.h"

namespace zandurex {

// The local language-model stack, built once at launch. This build has no
// local model: there is nothing to bind, warm, sweep or release, so every
// call returns at once; the local-model engine joins the stack behind the
// same calls. Main thread, except releaseNow().
class IntelligenceStack {
 public:
  // The system model's passes will be guarded by `health`.
  IntelligenceStack(AppearanceStore&, ServiceHealth&) {}

  // Binds the active model, the engine mode and the keep-warm time to the store.
  void wire(AppearanceStore&) {}
  // Makes the first installed model the active one when none is chosen.
  void assignFirstInstalledAction() {}
  // Starts the idle-unload sweep and warms the local model for `mode`.
  void start(StyleEngineMode) {}
  void cancelIdleSweep() {}
  // Unloads the loaded model at once; any thread.
  void releaseNow() {}
};

}  // namespace zandurex
