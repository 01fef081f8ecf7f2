#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"

namespace zandurex {

void DictationController::runPromptMode(const std::string& text, std::stop_token stop,
                                        std::function<void(std::optional<PromptModeResult>)> done) {
  const auto lookUp = dependencies_.focusedProcess
                          ? dependencies_.focusedProcess
                          : [](std::function<void(std::optional<std::int32_t>)> answer) { answer(std::nullopt); };
  lookUp([this, alive = std::weak_ptr(lifetime_), text, stop, done](std::optional<std::int32_t> targetPid) {
    if (!alive.lock()) return;
    if (!dependencies_.presentPromptPopup) return done(std::nullopt);
    dependencies_.presentPromptPopup(text, [this, alive, targetPid, stop, done](std::optional<std::string> prompt) {
      if (!alive.lock()) return;
      if (!prompt) return done(std::nullopt);
      indicator().showMessage("hud.generatingResponse");
      const std::int64_t g = generation_;
      const double started = dependencies_.now();
      dependencies_.promptExecutor.execute(
          *prompt, stop, [this, alive, g, started, prompt = *prompt, targetPid, done](RewriteResult result) {
            if (!alive.lock()) return;
            if (generation_ == g) styleElapsed_ += dependencies_.now() - started;
            indicator().applyStatus(indicator().displayedStatusKey());
            if (!result.rewritten) {
              journal("надиктовка: исполнение промпта отказало — " + printed(result));
              return done(PromptModeResult{prompt, "hud.promptGenerationUnavailable", targetPid});
            }
            done(PromptModeResult{*result.rewritten, std::nullopt, targetPid});
          });
    });
  });
}

void DictationController::showReportBusy() {
  constexpr double kBusySeconds = 4;
  if (state_.kind() == State::Kind::idle) return indicator().flash("bugReport.busy", kBusySeconds);
  sessionIndicator().showTemporaryMessage("bugReport.busy", kBusySeconds);
}

}  // namespace zandurex
