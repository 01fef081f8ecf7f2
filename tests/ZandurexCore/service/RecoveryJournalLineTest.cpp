#include <gtest/gtest.h>

#include "service/RecoveryJournalLine.h"

namespace zandurex {
namespace {

TEST(RecoveryJournalLine, NamesTheServiceAndTheRoundedDowntime) {
  EXPECT_EQ(recoveryJournalLine({SystemService::speechInstallCheck, 100.0, 230.6}),
            "сторож: speechInstallCheck ожила через 131 с после первого отказа");
  EXPECT_EQ(recoveryJournalLine({SystemService::translation, 5.0, 5.0}),
            "сторож: translation ожила через 0 с после первого отказа");
}

}  // namespace
}  // namespace zandurex
