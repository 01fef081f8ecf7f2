#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

#include "GuiApplication.h"
#include "PngSample.h"
#include "QtEventLoop.h"
#include "clipboard/SystemClipboard.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// Runs xclip on the CLIPBOARD selection while our event loop serves it.
// With `input` xclip takes the selection over and keeps serving it until
// the selection changes hands or `owner` ends it.
QByteArray xclip(QObject& owner, const QStringList& arguments, const QByteArray& input = {}) {
  auto* process = new QProcess(&owner);
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start("xclip", QStringList{"-selection", "clipboard"} + arguments);
  if (!process->waitForStarted(2000)) return {};
  if (!input.isNull()) {
    process->setStandardOutputFile(QProcess::nullDevice());
    process->write(input);
    process->closeWriteChannel();
  }
  test::runEventsUntil([process] { return process->state() == QProcess::NotRunning; }, 3000ms);
  return input.isNull() ? process->readAllStandardOutput() : QByteArray();
}

class SystemClipboardTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::guiApplication();
    clipboard = std::make_unique<SystemClipboard>();
  }

  QByteArray xclip(const QStringList& arguments, const QByteArray& input = {}) {
    return zandurex::xclip(processes, arguments, input);
  }

  // Waits until Qt has seen a change made by another client.
  bool changedSince(std::int64_t count) {
    return test::runEventsUntil([&] { return clipboard->changeCount() != count; }, 3000ms);
  }

  // Every xclip of the test; ended with it.
  QObject processes;
  std::unique_ptr<SystemClipboard> clipboard;
};

struct ContentRow {
  std::string name;
  QString type;
  QByteArray bytes;
};

void PrintTo(const ContentRow& row, std::ostream* out) { *out << row.name; }

class UsersContent : public SystemClipboardTest, public testing::WithParamInterface<ContentRow> {};

TEST_P(UsersContent, ComesBackAfterATransientWrite) {
  const ContentRow& row = GetParam();
  const auto before = clipboard->changeCount();
  xclip({"-t", row.type, "-i"}, row.bytes);
  ASSERT_TRUE(changedSince(before));

  const auto snapshot = clipboard->snapshot();
  const auto beforeWrite = clipboard->changeCount();
  clipboard->writeTransient("Привет 👋\nвторая строка");
  EXPECT_NE(clipboard->changeCount(), beforeWrite);
  EXPECT_EQ(xclip({"-o", "-t", "UTF8_STRING"}), QByteArray("Привет 👋\nвторая строка"));
  const QByteArray targets = xclip({"-o", "-t", "TARGETS"});
  EXPECT_TRUE(targets.contains(SystemClipboard::kTransientType)) << targets.toStdString();
  EXPECT_TRUE(targets.contains("x-kde-passwordManagerHint")) << targets.toStdString();

  clipboard->restore(*snapshot);
  EXPECT_EQ(xclip({"-o", "-t", row.type}), row.bytes);
}

INSTANTIATE_TEST_SUITE_P(SystemClipboard, UsersContent,
                         testing::Values(ContentRow{"Text", "UTF8_STRING", QByteArray("user's текст")},
                                         ContentRow{"Image", "image/png", test::pngSample()}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SystemClipboardTest, EmptySnapshotLeavesTheClipboardCleared) {
  clipboard->writeTransient("x");
  QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
  test::runEventsFor(50ms);
  const auto snapshot = clipboard->snapshot();
  clipboard->writeTransient("dictated");
  clipboard->restore(*snapshot);
  EXPECT_EQ(xclip({"-o", "-t", "UTF8_STRING"}), QByteArray());
}

TEST_F(SystemClipboardTest, ForeignSnapshotChangesNothing) {
  struct Foreign final : ClipboardSnapshot {};
  clipboard->writeTransient("kept");
  const auto count = clipboard->changeCount();
  clipboard->restore(Foreign{});
  EXPECT_EQ(clipboard->changeCount(), count);
  EXPECT_EQ(xclip({"-o", "-t", "UTF8_STRING"}), QByteArray("kept"));
}

}  // namespace
}  // namespace zandurex
