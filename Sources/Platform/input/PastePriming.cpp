#include "input/PastePriming.h"

#include <array>
#include <chrono>
#include <cstdio>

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

// When the application first and last asked for the data; shared with the
// clipboard's provider, which may be asked after the priming ended.
struct Receipt {
  std::optional<double> readAt;
  double lastRequestAt = 0;
  void markRead() {
    lastRequestAt = Clocks::monotonicSeconds();
    if (!readAt) readAt = lastRequestAt;
  }
};

// An X11 reader takes an empty answer for a failed conversion and asks again
// in other encodings; were the real text on the clipboard by then, it would
// get that, mangled. So the empty text stays until the requests have been
// quiet for a moment (within the half second).
constexpr double kQuietSeconds = 0.1;

void awaitRead(MainQueue& queue, std::shared_ptr<Receipt> receipt, double started, std::function<void(bool)> then) {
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

void PastePriming::primeIfNeeded(std::optional<std::int32_t> pid, std::function<void()> done) {
  std::optional<std::string> identifier;
  if (pid) {
    identifier = applicationIdentifier(*pid);
  } else if (const auto frontmost = frontmostApplication()) {
    identifier = frontmost->identifier;
  }
  if (!identifier || !isPrimed(*identifier)) return done();

  auto receipt = std::make_shared<Receipt>();
  clipboard_->writeOnDemand([receipt] { receipt->markRead(); });
  const double started = Clocks::monotonicSeconds();
  delivery_->send(pid, [self = shared_from_this(), receipt, started, done](bool sent) {
    if (!sent) {
      self->log_("ВСТАВКА: пустая вставка перед настоящей не ушла");
      return done();
    }
    awaitRead(self->queue_, receipt, started, [self, started, done](bool read) {
      self->log_((read ? "ВСТАВКА: пустая вставка — квитанция за " : "ВСТАВКА: пустая вставка — приложение буфер не прочло за ") +
           seconds(Clocks::monotonicSeconds() - started));
      done();
    });
  });
}

}  // namespace zandurex
