#include "input/PastePriming.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>

#include "clipboard/SystemClipboard.h"
#include "concurrency/Clocks.h"
#include "desktop/ApplicationWindows.h"
#include "desktop/FrontmostApplication.h"
#include "input/PasteDelivery.h"

namespace zandurex {

namespace {

constexpr std::chrono::milliseconds kPoll{5};
constexpr double kReadWaitSeconds = 0.5;

// The browsers by their macOS bundle ids and their Linux ids (desktop id
// and WM_CLASS).
constexpr std::array<std::string_view, 4> kPrimed = {"company.thebrowser.Browser", "com.google.Chrome", "google-chrome",
                                                     "Google-chrome"};

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f с", value);
  return text;
}

// An X11 reader takes an empty answer for a failed conversion and asks again
// in other encodings; were the real text on the clipboard by then, it would
// get that, mangled. So the empty text stays until the requests have been
// quiet for a moment (within the half second).
constexpr double kQuietSeconds = 0.1;

void awaitRead(MainQueue& queue, std::shared_ptr<PastePriming::Receipt> receipt, double started,
               std::function<void(bool)> then) {
  const double now = Clocks::monotonicSeconds();
  const bool settled = receipt->readAt && now - receipt->lastRequestAt >= kQuietSeconds;
  if (settled || now - started >= kReadWaitSeconds) return then(receipt->readAt.has_value());
  queue.after(kPoll, [&queue, receipt, started, then] { awaitRead(queue, receipt, started, then); });
}

}  // namespace

PastePriming::PastePriming(MainQueue& queue, std::shared_ptr<SystemClipboard> clipboard,
                           std::shared_ptr<PasteDelivery> delivery, Log log)
    : queue_(queue), clipboard_(std::move(clipboard)), delivery_(std::move(delivery)), log_(std::move(log)) {}

bool PastePriming::isPrimed(std::string_view applicationId) {
  for (const std::string_view primed : kPrimed) {
    if (primed == applicationId) return true;
  }
  return false;
}

void PastePriming::Receipt::markRead() {
  lastRequestAt = Clocks::monotonicSeconds();
  if (readAt) return;
  readAt = lastRequestAt;
  if (const auto read = std::exchange(onRead, nullptr)) read();
}

void PastePriming::primeIfNeeded(std::optional<std::int32_t> pid, std::function<void()> done) {
  primeIfNeeded(pid, [] {}, {}, [done = std::move(done)](const Outcome&) { done(); });
}

void PastePriming::primeIfNeeded(std::optional<std::int32_t> pid, std::function<void()> beforeWriting,
                                 std::function<bool()> allowed, std::function<void(Outcome)> done) {
  std::optional<std::int32_t> process = pid;
  std::optional<std::string> identifier;
  if (pid) {
    identifier = applicationIdentifier(*pid);
  } else if (const auto frontmost = frontmostApplication()) {
    process = frontmost->pid;
    identifier = frontmost->identifier;
  }
  if (!identifier || !isPrimed(*identifier) || (allowed && !allowed())) return done({});

  auto receipt = std::make_shared<Receipt>();
  beforeWriting();
  clipboard_->writeOnDemand([receipt] { receipt->markRead(); });
  const std::int64_t revision = clipboard_->changeCount();
  PasteDelivery::Predicate permission;
  if (allowed) {
    permission = [clipboard = clipboard_, revision, allowed] {
      return allowed() && clipboard->changeCount() == revision;
    };
  }
  const auto notSent = [self = shared_from_this(), revision, done] {
    self->log_("ВСТАВКА: пустая вставка перед настоящей не ушла");
    done({Outcome::Kind::finished, revision, nullptr});
  };
  if (permission && !permission()) return notSent();

  const double started = Clocks::monotonicSeconds();
  delivery_->send(
      allowed ? process : pid,
      [self = shared_from_this(), receipt, revision, started, notSent, done](bool sent) {
        if (!sent) return notSent();
        awaitRead(self->queue_, receipt, started, [self, receipt, revision, started, done](bool read) {
          self->log_((read ? "ВСТАВКА: пустая вставка — квитанция за "
                           : "ВСТАВКА: пустая вставка — приложение буфер не прочло за ") +
                     seconds(Clocks::monotonicSeconds() - started));
          if (read) return done({Outcome::Kind::finished, revision, nullptr});
          done({Outcome::Kind::pending, revision, receipt});
        });
      },
      permission);
}

}  // namespace zandurex
