#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: null answer
};

class FooterTagline : public testing::TestWithParam<Row> {};

TEST_P(FooterTagline, Decides) {
  EXPECT_EQ(test::call(kolvi_brand_footer_tagline, GetParam().request.c_str()), GetParam().answer);
}

const Row kRows[] = {
    {"ExactFit", R"({"availableWidth":160,"expandedLockupWidth":100,"ownerLinkWidth":50,"padding":10})",
     R"({"isExpanded":true})"},
    {"JustTooNarrow", R"({"availableWidth":159.99,"expandedLockupWidth":100,"ownerLinkWidth":50,"padding":10})",
     R"({"isExpanded":false})"},
    // (1e16 + 1) + 1 rounds back to 1e16; summed the other way it would not fit.
    {"SumTakenLeftToRight", R"({"availableWidth":1e16,"expandedLockupWidth":1e16,"ownerLinkWidth":1,"padding":1})",
     R"({"isExpanded":true})"},
    {"PaddingMissingRefused", R"({"availableWidth":160,"expandedLockupWidth":100,"ownerLinkWidth":50})", std::nullopt},
    {"NullWidthRefused", R"({"availableWidth":null,"expandedLockupWidth":100,"ownerLinkWidth":50,"padding":10})",
     std::nullopt},
    {"StringWidthRefused", R"({"availableWidth":"160","expandedLockupWidth":100,"ownerLinkWidth":50,"padding":10})",
     std::nullopt},
    {"ArrayRequestRefused", "[]", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, FooterTagline, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
