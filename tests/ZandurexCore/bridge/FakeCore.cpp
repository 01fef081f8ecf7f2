#include "ZandurexCore/bridge/FakeCore.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

namespace zandurex::test {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::string> answer;
  std::size_t calls = 0;
  std::string lastRequest;
  const char* lastAnswer = nullptr;
  std::set<const void*> issued;  // fake answers not yet freed
  std::map<const void*, std::size_t> releases;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

void FakeCore::answerWith(std::optional<std::string> answer) {
  std::lock_guard guard(state().mutex);
  state().answer = std::move(answer);
}

char* FakeCore::function(const char* request) {
  auto& s = state();
  std::lock_guard guard(s.mutex);
  ++s.calls;
  s.lastRequest = request ? request : "";
  s.lastAnswer = nullptr;
  if (!s.answer) return nullptr;
  char* answer = static_cast<char*>(std::malloc(s.answer->size() + 1));
  std::memcpy(answer, s.answer->c_str(), s.answer->size() + 1);
  s.issued.insert(answer);
  s.lastAnswer = answer;
  return answer;
}

std::size_t FakeCore::calls() {
  std::lock_guard guard(state().mutex);
  return state().calls;
}

std::string FakeCore::lastRequest() {
  std::lock_guard guard(state().mutex);
  return state().lastRequest;
}

const char* FakeCore::lastAnswer() {
  std::lock_guard guard(state().mutex);
  return state().lastAnswer;
}

void FakeCore::reset() {
  auto& s = state();
  std::lock_guard guard(s.mutex);
  s.answer.reset();
  s.calls = 0;
  s.lastRequest.clear();
  s.lastAnswer = nullptr;
  s.releases.clear();
}

std::size_t releasesOf(const void* answer) {
  std::lock_guard guard(state().mutex);
  const auto found = state().releases.find(answer);
  return found == state().releases.end() ? 0 : found->second;
}

}  // namespace zandurex::test

// Takes the place of the library's kolvi_string_free for this executable.
extern "C" void kolvi_string_free(char* answer) {
  using zandurex::test::state;
  bool fake = false;
  {
    std::lock_guard guard(state().mutex);
    ++state().releases[answer];
    fake = state().issued.erase(answer) == 1;
  }
  if (fake) {
    std::free(answer);
    return;
  }
  using Release = void (*)(char*);
  static const auto library = reinterpret_cast<Release>(dlsym(RTLD_NEXT, "kolvi_string_free"));
  library(answer);
}
