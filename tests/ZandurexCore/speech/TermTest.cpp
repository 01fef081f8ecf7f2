#include "speech/Term.h"

#include <gtest/gtest.h>
#include <kolvi_core.h>

#include <vector>

#include "bridge/CoreBridge.h"

namespace zandurex {
namespace {

struct ActiveTerms {
  std::vector<Term> terms;
};
ZANDUREX_JSON_RECORD(ActiveTerms, terms)

// The core's merged terms arrive whole: every list, in the core's order.
TEST(TermTest, CoreActiveTermsDecodeIntoTerms) {
  const auto answer = CoreBridge::decode<ActiveTerms>(
      CoreBridge::call(kolvi_term_preset_active_terms,
                       R"({"presets":[{"id":"p","terms":[{"text":"Kubernetes","heard":["кубер"],"ambiguous":["куб"],)"
                       R"("unconditional":true}]}],"presetID":"p","language":"ru","includesGeneral":false})"));
  const std::vector<Term> expected{{"Kubernetes", {"кубер"}, {"куб"}, {"кубер"}}};
  EXPECT_EQ(answer.terms, expected);
}

}  // namespace
}  // namespace zandurex
