#include "status/OverlayRules.h"

#include <string>
#include <vector>

#include "audio/CoreConstants.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct SurfaceLists {
  std::vector<std::string> floatingOnly;
  std::vector<std::string> ordinaryDialogs;
};
ZANDUREX_JSON_RECORD(SurfaceLists, floatingOnly, ordinaryDialogs)

std::set<OverlaySurface> surfaceSet(const std::vector<std::string>& names) {
  std::set<OverlaySurface> surfaces;
  for (const auto& name : names) {
    if (const auto surface = overlaySurface(name)) surfaces.insert(*surface);
  }
  return surfaces;
}

const SurfaceLists& lists() {
  static const SurfaceLists read = readCoreConstants<SurfaceLists>(kolvi_overlay_surfaces);
  return read;
}

}  // namespace

const std::set<OverlaySurface>& OverlayRules::floatingOnly() {
  static const auto set = surfaceSet(lists().floatingOnly);
  return set;
}

const std::set<OverlaySurface>& OverlayRules::ordinaryDialogs() {
  static const auto set = surfaceSet(lists().ordinaryDialogs);
  return set;
}

}  // namespace zandurex
