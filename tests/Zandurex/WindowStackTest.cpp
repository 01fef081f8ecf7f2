// The window stack's bug-hunt side and the quit command, offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "App/WindowStack.h"
#include "Zandurex/OffscreenApplication.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"

namespace zandurex::test {
namespace {

struct GrantedPermissions final : PermissionAsking {
  PermissionState state(SystemPermission) const override { return PermissionState::granted; }
  using PermissionAsking::request;
  PermissionState request(SystemPermission, bool) override { return PermissionState::granted; }
};

QApplication& application() { return offscreenApplication(); }

struct Stack {
  AppearanceStore store{std::make_shared<UserDefaultsStorage>(std::make_shared<InMemoryUserDefaults>()), false};
  std::vector<std::string> journal;
  WindowStack windows{store, [this](std::string line) { journal.push_back(std::move(line)); }};
  GrantedPermissions permissions;
};

TEST(WindowStackTest, HuntCallsBeforeTheTrayItemDoNothing) {
  application();
  Stack stack;
  stack.windows.emailWasVerified();
  stack.windows.stopHunt();
  EXPECT_EQ(stack.windows.hunt(), nullptr);
}

TEST(WindowStackTest, TrayItemStartsHunterPollingUntilTermination) {
  application();
  Stack stack;
  stack.windows.installMenuBar(stack.permissions);
  ASSERT_NE(stack.windows.hunt(), nullptr);
  EXPECT_TRUE(stack.windows.hunt()->state.isPolling());
  stack.windows.emailWasVerified();
  stack.windows.stopHunt();
  EXPECT_FALSE(stack.windows.hunt()->state.isPolling());
}

TEST(WindowStackTest, ChosenQuitRowReachesTheQuitThroughItsIdentifier) {
  application();
  Stack stack;
  stack.windows.installMenuBar(stack.permissions);
  int quits = 0;
  stack.windows.wireMenuAction([&] { ++quits; }, [](PermissionKind) {});
  QAction* quit = nullptr;
  for (QAction* action : stack.windows.menuBar()->menu().actions()) {
    if (action->data().toString() == QStringLiteral("quit")) quit = action;
  }
  ASSERT_TRUE(quit);
  quit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace zandurex::test
