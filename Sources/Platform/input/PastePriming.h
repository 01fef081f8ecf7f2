#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "concurrency/MainQueue.h"

namespace zandurex {

class PasteDelivery;
class SystemClipboard;

// Some browsers take a paste reliably only after they read the clipboard
// once: for them an empty text, made when they ask for it, is pasted
// first, and their request is awaited for up to half a second. Every other
// application is skipped at once. Main thread; held by shared_ptr, which a
// priming under way keeps alive.
class PastePriming : public std::enable_shared_from_this<PastePriming> {
 public:
  using Log = std::function<void(const std::string&)>;

  // When the application first and last asked for the empty text; shared
  // with the clipboard's provider, which may be asked after the priming
  // ended. Main thread.
  struct Receipt {
    std::optional<double> readAt;
    double lastRequestAt = 0;
    // Runs once, at the first request, if set by then.
    std::function<void()> onRead;
    void markRead();
  };

  struct Outcome {
    // finished: over, nothing pending; pending: the paste went out but the
    // application had not asked within the wait (the receipt may still be
    // marked later); skipped: nothing was written.
    enum class Kind { finished, pending, skipped };
    Kind kind = Kind::skipped;
    // The clipboard's change count right after the empty text was written.
    std::int64_t revision = 0;
    std::shared_ptr<Receipt> receipt;
  };

  // `queue` must outlive the priming.
  PastePriming(MainQueue& queue, std::shared_ptr<SystemClipboard> clipboard, std::shared_ptr<PasteDelivery> delivery,
               Log log);

  // Whether the application (by its id) gets the empty paste first.
  static bool isPrimed(std::string_view applicationId);

  // `pid` absent: the frontmost application. `done` runs once on the main
  // thread when the priming is over or skipped; the clipboard then holds
  // the empty text, to be overwritten by the real one.
  void primeIfNeeded(std::optional<std::int32_t> pid, std::function<void()> done);

  // The guarded priming: `beforeWriting` runs once just before the empty
  // text replaces the clipboard (not at all when skipped). With `allowed`
  // the paste goes to the resolved process and only while `allowed` answers
  // true and nobody else wrote the clipboard since. `done` gets the outcome
  // on the main thread.
  void primeIfNeeded(std::optional<std::int32_t> pid, std::function<void()> beforeWriting,
                     std::function<bool()> allowed, std::function<void(Outcome)> done);

 private:
  MainQueue& queue_;
  std::shared_ptr<SystemClipboard> clipboard_;
  std::shared_ptr<PasteDelivery> delivery_;
  Log log_;
};

}  // namespace zandurex
