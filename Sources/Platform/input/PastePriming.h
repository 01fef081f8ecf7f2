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

  // `queue` must outlive the priming.
  PastePriming(MainQueue& queue, std::shared_ptr<SystemClipboard> clipboard, std::shared_ptr<PasteDelivery> delivery,
               Log log);

  // Whether the application (by its id) gets the empty paste first.
  static bool isPrimed(std::string_view applicationId);

  // `pid` absent: the frontmost application. `done` runs once on the main
  // thread when the priming is over or skipped; the clipboard then holds
  // the empty text, to be overwritten by the real one.
  void primeIfNeeded(std::optional<std::int32_t> pid, std::function<void()> done);

 private:
  MainQueue& queue_;
  std::shared_ptr<SystemClipboard> clipboard_;
  std::shared_ptr<PasteDelivery> delivery_;
  Log log_;
};

}  // namespace zandurex
