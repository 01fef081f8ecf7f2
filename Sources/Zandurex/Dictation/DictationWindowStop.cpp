#include "Dictation/DictationWindowStop.h"

#include <atomic>
#include <exception>

#include "Dictation/DictationTailRace.h"
#include "Dictation/DictationJournalText.h"
#include "concurrency/Clocks.h"
#include "concurrency/DetachedTask.h"
#include "dictation/DictationWholePass.h"
#include "text/Trimming.h"

namespace zandurex {

namespace {

using Finished = std::variant<DictationWindowOutcome, std::string>;

constexpr double kSampleRate = 16000;
constexpr std::chrono::milliseconds kDefaultLimit{10'000};

std::chrono::milliseconds limitFor(std::optional<std::chrono::milliseconds> deadline, std::int64_t fedSamples) {
  if (deadline) return *deadline;
  const auto plan = DictationWholePass::plan(double(fedSamples) / kSampleRate, false, true);
  if (plan.deadline.count() <= 0) return kDefaultLimit;
  return std::chrono::duration_cast<std::chrono::milliseconds>(plan.deadline);
}

}  // namespace

DictationWindowStop::Session DictationWindowStop::Session::over(std::shared_ptr<DictationWindowSession> session,
                                                                MainQueue& queue) {
  Session stop;
  stop.progress = [session] { return session->progress(); };
  stop.fedSamples = [session] { return session->fedSamples(); };
  stop.finish = [session, &queue](std::function<void(Finished)> answer) {
    startDetachedTask({}, [session, &queue, answer](std::stop_token) {
      Finished finished;
      try {
        finished = session->finish();
      } catch (const std::exception& error) {
        finished = std::string(error.what());
      }
      queue.post([answer, finished = std::move(finished)] { answer(finished); });
    });
  };
  stop.cancel = [session] { startDetachedTask({}, [session](std::stop_token) { session->cancel(); }); };
  return stop;
}

void DictationWindowStop::stopText(MainQueue& queue, Session session, bool speechSeen, bool overflowed,
                                   std::optional<std::chrono::milliseconds> deadline, std::stop_token stop,
                                   Fallback fallback, Log log, std::function<void(Result)> done) {
  if (!speechSeen) {
    session.cancel();
    return done({Kind::noSpeech, {}});
  }
  if (overflowed) {
    session.cancel();
    log("надиктовка: окна — звук сеанса выброшен по переполнению, текста нет");
    return done({Kind::noText, {}});
  }
  const DictationWindowProgress before = session.progress();
  const std::int64_t fed = session.fedSamples();
  const auto limit = limitFor(deadline, fed);
  const double started = Clocks::monotonicSeconds();

  const auto runFallback = [stop, fallback, log, done](const std::string& reason) {
    log("надиктовка: стоп окнами — запасной проход, причина: " + reason);
    fallback([stop, done](std::string text) {
      if (stop.stop_requested()) return done({Kind::cancelled, {}});
      std::string trimmed = trimmedWhitespaceAndNewlines(text);
      if (trimmed.empty()) return done({Kind::noText, {}});
      done({Kind::text, std::move(trimmed)});
    });
  };

  DictationTailRace::first<Finished>(
      queue, limit, stop,
      [session](std::stop_token token, std::function<void(Finished)> answer) {
        // A finish the race gave up on must not keep the recogniser busy.
        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto onStop = std::make_shared<std::stop_callback<std::function<void()>>>(
            token, std::function<void()>([answered, cancel = session.cancel] {
              if (!answered->load()) cancel();
            }));
        session.finish([answered, onStop, answer](Finished finished) {
          answered->store(true);
          answer(std::move(finished));
        });
      },
      [stop, limit, before, fed, started, log, done, runFallback](std::optional<Finished> finished) {
        if (!finished) {
          // The race has asked the finish to stop, which cancels the session.
          if (stop.stop_requested()) return done({Kind::cancelled, {}});
          const std::string waited = journalSeconds(double(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
          log("надиктовка: окна не ответили за " + waited + " — запускаю запасной проход");
          return runFallback("окна не ответили за " + waited);
        }
        if (stop.stop_requested()) return done({Kind::cancelled, {}});
        if (const auto* failure = std::get_if<std::string>(&*finished)) {
          log("надиктовка: окна — finish не удался: " + *failure);
          return runFallback("finish не удался");
        }
        const auto& outcome = std::get<DictationWindowOutcome>(*finished);
        if (!outcome.isComplete()) {
          return runFallback("окон " + std::to_string(outcome.windows) + " из " +
                             std::to_string(outcome.expectedWindows));
        }
        std::string text = trimmedWhitespaceAndNewlines(outcome.text);
        log("надиктовка: стоп окнами — " + journalSeconds(double(fed) / kSampleRate) + " звука, окон после стопа " +
            std::to_string(outcome.windows - before.windows) + ", " +
            journalSeconds(Clocks::monotonicSeconds() - started));
        if (text.empty()) return done({Kind::noSpeech, {}});
        done({Kind::text, std::move(text)});
      });
}

}  // namespace zandurex
