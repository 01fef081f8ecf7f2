#include <gtest/gtest.h>

#include "app/LinkRouter.h"

namespace zandurex {
namespace {

struct RecordingJournal {
  std::vector<std::string> lines;
  std::function<void(std::string)> sink() {
    return [this](std::string line) { lines.push_back(std::move(line)); };
  }
};

struct LinkRow {
  std::string name;
  std::vector<std::string> urls;
  std::vector<std::string> expectedLines;
  bool expectedVerified;
};

class RoutesLinks : public testing::TestWithParam<LinkRow> {};

TEST_P(RoutesLinks, VerificationThenReportsElseSkipped) {
  RecordingJournal journal;
  HuntLinks hunt;
  bool verified = false;
  LinkRouter router(journal.sink(), hunt, [&] { verified = true; });
  router.open(GetParam().urls);
  EXPECT_EQ(journal.lines, GetParam().expectedLines);
  EXPECT_EQ(verified, GetParam().expectedVerified);
}

const std::string kVerifying = "ссылка подтверждения почты: обновляю состояние";
const std::string kWaiting = "ссылка на отчёт: окно ещё не готово, откроется позже";
const std::string kSkipped = "ссылка схемы zandurex: не ссылка на отчёт, пропущена";

const LinkRow kLinkRows[] = {
    {"EmptyListIsSkipped", {}, {kSkipped}, false},
    {"VerifyEmail", {"zandurex://verify-email?token=1"}, {kVerifying}, true},
    {"ReportBeforeItsWindowWaits", {"zandurex://reports/42"}, {kWaiting}, false},
    {"BothLinksVerifyAndOpenWithoutSkipLine", {"zandurex://reports/7", "zandurex://verify-email"},
     {kVerifying, kWaiting}, true},
    {"OtherLinkIsSkipped", {"zandurex://settings", "zandurex://verify-emailer"}, {kSkipped}, false},
    {"ReportPrefixAloneIsNoReport", {"zandurex://reports/"}, {kSkipped}, false},
};

INSTANTIATE_TEST_SUITE_P(LinkRouter, RoutesLinks, testing::ValuesIn(kLinkRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
