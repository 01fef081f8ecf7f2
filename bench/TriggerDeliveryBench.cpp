// The delay from the X server delivering a trigger key's event to the action
// handler running on the main thread: the listening tap's thread, the
// decoder, the hub and the main queue. Needs the test display
// (tools/test-env). The clock starts when the server has taken the key
// release (XSync returned), so the figure slightly overstates the delay.
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "concurrency/Clocks.h"
#include "input/ListeningTapAdapter.h"
#include "triggers/MainQueueTriggerTimers.h"
#include "triggers/TriggerHub.h"

// Qt's "emit" macro would rename the gesture machine's member: Qt after it.
#include <QCoreApplication>
#include <QEventLoop>

#include "concurrency/QtMainQueue.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;

void BM_TriggerKeyToMainThreadHandler(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "trigger-bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* const application = new QCoreApplication(argc, argv);
  (void)application;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    state.SkipWithError("no X display: run under tools/test-env");
    return;
  }
  const KeyCode rightAlt = XKeysymToKeycode(display, XK_Alt_R);
  zandurex::QtMainQueue queue;
  std::optional<Clock::time_point> handled;
  const zandurex::GestureActionID fired("bench.fire");
  auto hub = zandurex::TriggerHub::make({
      [&](const zandurex::TriggerAction&, const std::optional<zandurex::TriggerPress>&) -> zandurex::TriggerHub::Delivery {
        return [&] { queue.post([&] { handled = Clock::now(); }); };
      },
      &zandurex::Clocks::monotonicSeconds,
      std::make_unique<zandurex::MainQueueTriggerTimers>(queue, &zandurex::Clocks::monotonicSeconds),
      [](const zandurex::TriggerKeyID&) { return true; },
      [] { return true; },
      nullptr,
      [] { return false; },
  });
  const zandurex::TriggerBinding tap{fired, zandurex::GestureActionKind::once,
                                     zandurex::TriggerKeyID::modifier(zandurex::ModifierKey::rightOption),
                                     zandurex::TriggerGesture::tap, 10'000, std::nullopt, {}, false, false};
  const zandurex::GestureConfig config({tap}, 1);
  auto adapter = std::make_shared<zandurex::ListeningTapAdapter>(config.bindings, std::nullopt,
                                                                 &zandurex::Clocks::monotonicSeconds, nullptr);
  hub->configure(config, {adapter});

  std::vector<double> nanoseconds;
  for (auto _ : state) {
    handled.reset();
    XTestFakeKeyEvent(display, rightAlt, True, CurrentTime);
    XTestFakeKeyEvent(display, rightAlt, False, CurrentTime);
    XSync(display, False);
    const auto sent = Clock::now();
    while (!handled) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    nanoseconds.push_back(std::chrono::duration<double, std::nano>(*handled - sent).count());
  }
  hub.reset();
  adapter.reset();
  XCloseDisplay(display);
  std::sort(nanoseconds.begin(), nanoseconds.end());
  const auto at = [&](double fraction) { return nanoseconds[static_cast<size_t>(fraction * (nanoseconds.size() - 1))]; };
  state.counters["median_ns"] = at(0.5);
  state.counters["p99_ns"] = at(0.99);
}
BENCHMARK(BM_TriggerKeyToMainThreadHandler)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
