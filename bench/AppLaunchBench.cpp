// Launch of the tray application, in process, on a real display (run under
// tools/test-env): from the application object to the tray item shown with
// its menu built from the core's rows. Measured with an empty home and with
// one an earlier run filled. Not measured: exec and dynamic loading of the
// process, and the tray host's own docking, which happens after the launch.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppDelegate.h"

namespace {

namespace fs = std::filesystem;

fs::path makeHome(bool populated) {
  char pattern[] = "/tmp/zandurex-bench-home-XXXXXX";
  const fs::path home = ::mkdtemp(pattern);
  if (populated) {
    const auto config = home / "config" / "com.zandurex.app";
    fs::create_directories(config);
    std::ofstream(config / "defaults.json")
        << R"({"privacy.dictationReportEnabled": false, "historyFontSize": 15, "appearance": {"termPresetID": "developers"}})";
    const auto data = home / "data" / "com.zandurex.app" / "term-presets";
    fs::create_directories(data);
    std::ofstream(data / "general.json") << R"({"id":"general","name":"","languages":[],"terms":[]})";
  }
  return home;
}

void BM_AppLaunch_TrayReady(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under tools/test-env");
    return;
  }
  const fs::path home = makeHome(state.range(0) != 0);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  int argc = 1;
  char name[] = "zandurex";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      // Every round starts from an empty home again.
      state.PauseTiming();
      fs::remove_all(home / "config");
      fs::remove_all(home / "data");
      state.ResumeTiming();
    }
    zandurex::AppDelegate delegate({});
    QApplication::processEvents();
    benchmark::DoNotOptimize(&delegate);
  }
  fs::remove_all(home);
}
BENCHMARK(BM_AppLaunch_TrayReady)->ArgName("populatedHome")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
