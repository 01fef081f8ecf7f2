#include "usage/UsageModeName.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct ComboRequest {
  std::string combo;
};
ZANDUREX_JSON_RECORD(ComboRequest, combo)

struct ModeAnswer {
  std::string mode;
};
ZANDUREX_JSON_RECORD(ModeAnswer, mode)

}  // namespace

std::string UsageModeName::text(std::string_view combo) {
  const auto answer = CoreBridge::tolerated<ModeAnswer>(kolvi_usage_mode_name, ComboRequest{std::string(combo)},
                                                        "kolvi_usage_mode_name");
  return answer ? answer->mode : std::string(combo);
}

}  // namespace zandurex
