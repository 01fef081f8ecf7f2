#include "Dictation/DictationTailRun.h"
#include "Dictation/DictationJournalText.h"


#include "dictation/DictationTailBudget.h"
#include "prompts/StyleGroups.h"

namespace zandurex {

namespace {

constexpr std::size_t kMaxOutputTokens = 500;

}  // namespace

std::chrono::milliseconds DictationTailRun::budget(const std::string& prepared) {
  const auto groups = StyleGroups::split(prepared, kMaxOutputTokens);
  return std::chrono::duration_cast<std::chrono::milliseconds>(DictationTailBudget::duration(groups));
}

void DictationTailRun::start(MainQueue& queue, Request request, std::stop_token finishing, Resolve resolve, Log log,
                             std::function<void(DictationTailOutcome)> done) {
  if (request.combo == HotkeyCombo::promptDictation) return resolve(finishing, std::move(done));
  const auto limit = budget(request.prepared);
  DictationTailRace::first<DictationTailOutcome>(
      queue, limit, finishing, std::move(resolve),
      [request = std::move(request), finishing, limit, log = std::move(log),
       done = std::move(done)](std::optional<DictationTailOutcome> outcome) {
        if (outcome) return done(std::move(*outcome));
        const bool cancelled = finishing.stop_requested();
        if (cancelled) {
          log("надиктовка: отменено во время хвоста, работа не остановилась сама");
        } else {
          log("надиктовка: хвост превысил бюджет " + journalSeconds(std::chrono::duration<double>(limit).count()) +
              " — вставляю распознанный текст как есть");
        }
        done(DictationTailOutcome::fallback(request.prepared, request.remembered(), cancelled));
      });
}

}  // namespace zandurex
