#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "AutoKeyboard/ModelGate.h"
#include "bridge/JSONRecord.h"
#include "concurrency/Sleep.h"

namespace zandurex {

// What became of one question to a generative judge.
enum class JudgeOutcome { answered, timeout, cold, busy, unclear };

// The outcome's text form: its case name.
std::string_view name(JudgeOutcome outcome);

// A question for the model as the core phrases it: the system text and the
// user text.
struct ModelQuestion {
  std::string instruction;
  std::string text;
};
ZANDUREX_JSON_RECORD(ModelQuestion, instruction, text)

// The model services of a generative judge and the road each of its questions
// takes: a warm check (a cold model is refused, never loaded on the typing
// path), a gate that admits one model call at a time (a second caller is
// refused, not queued), a deadline race, and exactly one reported outcome.
// Threading: any thread; copies share one gate.
class JudgeModel {
 public:
  // Whether the model can answer now without loading.
  using IsWarm = std::function<bool()>;
  // One reply to an instruction and a text; throws when the model fails.
  using Generate = std::function<std::string(const std::string& instruction, const std::string& text)>;
  using Report = std::function<void(JudgeOutcome)>;

  JudgeModel(IsWarm isWarm, Generate generate, SleepFunction deadlineSleep, Report report)
      : isWarm_(std::move(isWarm)),
        generate_(std::move(generate)),
        deadlineSleep_(std::move(deadlineSleep)),
        report_(std::move(report)) {}

  // `question` is asked for only once the gate is passed; without one the
  // gate opens again at once. `read` turns the reply into a verdict. A
  // refused question, a failed model call and an unreadable reply are all
  // unclear; the limit passing first, or the caller being stopped, is a
  // timeout. The gate stays closed until the model call itself returns.
  template <class Verdict>
  std::optional<Verdict> ask(std::chrono::milliseconds limit,
                             const std::function<std::optional<ModelQuestion>()>& question,
                             const std::function<std::optional<Verdict>(const std::string& reply)>& read,
                             std::stop_token caller) const {
    if (!isWarm_()) return reported<Verdict>(JudgeOutcome::cold);
    auto passage = gate_.enter();
    if (!passage) return reported<Verdict>(JudgeOutcome::busy);
    const auto asked = question();
    if (!asked) {
      passage->release();
      return reported<Verdict>(JudgeOutcome::unclear);
    }
    const auto reply = raceModelCall<std::string>(
        std::move(*passage), limit, deadlineSleep_,
        [generate = generate_, asked = *asked] { return generate(asked.instruction, asked.text); }, caller);
    if (!reply) return reported<Verdict>(JudgeOutcome::timeout);
    if (!*reply) return reported<Verdict>(JudgeOutcome::unclear);
    auto verdict = read(**reply);
    report_(verdict ? JudgeOutcome::answered : JudgeOutcome::unclear);
    return verdict;
  }

 private:
  template <class Verdict>
  std::optional<Verdict> reported(JudgeOutcome outcome) const {
    report_(outcome);
    return std::nullopt;
  }

  IsWarm isWarm_;
  Generate generate_;
  SleepFunction deadlineSleep_;
  Report report_;
  ModelGate gate_;
};

}  // namespace zandurex
