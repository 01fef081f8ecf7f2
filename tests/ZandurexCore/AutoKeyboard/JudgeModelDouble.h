#pragma once
// The model side of a generative judge for tests, and the outcomes it
// reported. Both are safe to copy into tasks that outlive the test.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "AutoKeyboard/JudgeModel.h"
#include "ZandurexCore/support/Gate.h"

namespace zandurex::test {

// Warmth, a reply or a failure, an optional gate the reply waits at, and
// what it was last asked.
struct Model {
  struct State {
    std::atomic<bool> warm{true};
    std::atomic<int> calls{0};
    std::mutex mutex;
    std::string reply = "A";
    bool fails = false;
    std::string lastInstruction;
    std::string lastText;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
  std::shared_ptr<Gate> gate;  // when set, replies wait for it

  JudgeModel::IsWarm isWarm() const {
    return [state = state] { return state->warm.load(); };
  }
  JudgeModel::Generate generate() const {
    return [state = state, gate = gate](const std::string& instruction, const std::string& text) {
      ++state->calls;
      if (gate) gate->pass();
      const std::lock_guard lock(state->mutex);
      state->lastInstruction = instruction;
      state->lastText = text;
      if (state->fails) throw std::runtime_error("model failed");
      return state->reply;
    };
  }
};

// Every outcome reported, in order.
template <class Outcome>
struct Reports {
  std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<Outcome>> outcomes = std::make_shared<std::vector<Outcome>>();

  std::function<void(const Outcome&)> report() const {
    return [mutex = mutex, outcomes = outcomes](const Outcome& outcome) {
      const std::lock_guard lock(*mutex);
      outcomes->push_back(outcome);
    };
  }
  std::vector<Outcome> all() const {
    const std::lock_guard lock(*mutex);
    return *outcomes;
  }
};

}  // namespace zandurex::test
