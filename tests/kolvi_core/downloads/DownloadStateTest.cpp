#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct KindRow {
  std::string name;
  std::string kind;  // written into the request as is: a JSON value
  std::optional<bool> active;  // nothing: both functions answer null
  bool retry;
};

void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

class DownloadState : public testing::TestWithParam<KindRow> {};

TEST_P(DownloadState, JudgesKind) {
  const std::string request = R"({"kind":)" + GetParam().kind + "}";
  const auto active = test::call(kolvi_download_state_active, request.c_str());
  const auto retry = test::call(kolvi_download_state_offers_retry, request.c_str());
  if (!GetParam().active) {
    EXPECT_EQ(active, std::nullopt);
    EXPECT_EQ(retry, std::nullopt);
    return;
  }
  EXPECT_EQ(active, std::string(R"({"isActive":)") + (*GetParam().active ? "true" : "false") + "}");
  EXPECT_EQ(retry, std::string(R"({"offersRetry":)") + (GetParam().retry ? "true" : "false") + "}");
}

const KindRow kRows[] = {
    {"NotDownloaded", R"("notDownloaded")", false, true},
    {"Checking", R"("checking")", false, false},
    {"Queued", R"("queued")", true, false},
    {"Downloading", R"("downloading")", true, false},
    {"Opening", R"("opening")", true, false},
    {"Ready", R"("ready")", false, false},
    {"Failed", R"("failed")", false, true},
    {"Cancelling", R"("cancelling")", true, false},
    {"Cancelled", R"("cancelled")", false, true},
    {"CapitalisedIsUnknown", R"("Queued")", false, false},
    {"Empty", R"("")", false, false},
    {"NumberRefused", "1", std::nullopt, false},
    {"NullRefused", "null", std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Core, DownloadState, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(DownloadState, MissingKindAndArrayRequestRefused) {
  for (const auto* request : {"{}", "[]"}) {
    EXPECT_EQ(test::call(kolvi_download_state_active, request), std::nullopt) << request;
    EXPECT_EQ(test::call(kolvi_download_state_offers_retry, request), std::nullopt) << request;
  }
}

}  // namespace
}  // namespace kolvi
