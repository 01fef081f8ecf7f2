#include "audio/DictationMicrophoneCache.h"

#include <chrono>

#include "audio/AudioBoundary.h"
#include "audio/AudioJournal.h"
#include "audio/AudioSourceLister.h"
#include "diagnostics/ExceptionText.h"

namespace zandurex {

namespace {

std::optional<std::string> normalised(const std::optional<std::string>& choice) {
  if (!choice || choice->empty()) return std::nullopt;
  return choice;
}

}  // namespace

DictationMicrophoneCache::DictationMicrophoneCache(AudioSystem& system, MainQueue& mainQueue,
                                                   Find find)
    : system_(system), mainQueue_(mainQueue), find_(std::move(find)) {}

DictationMicrophoneCache::~DictationMicrophoneCache() {
  // No change is reported once the watch is gone; queued warm-ups are dropped.
  watch_.withLock([](auto& watch) { watch.reset(); });
  background_.stop();
}

DictationMicrophoneCache::Find DictationMicrophoneCache::liveFind(AudioSystem& system) {
  return [&system](const std::optional<std::string>& choice) {
    const AudioSourceLister lister(AudioSourceLister::SystemCalls::live(system));
    try {
      std::string uid = lister.resolvedDictationInputUID(choice, true)
                            .value_or(system.defaultInputDeviceUID());
      const std::uint32_t deviceID = system.deviceID(uid);
      return Found{choice, std::move(uid), deviceID};
    } catch (...) {
      throw AudioBoundary::failureOpeningInputDevice(std::current_exception());
    }
  };
}

DictationMicrophoneCache::Lookup DictationMicrophoneCache::lookup(
    const std::optional<std::string>& rawChoice) {
  const auto choice = normalised(rawChoice);
  const State seen = state_.withLock([](const State& state) { return state; });
  if (seen.found && seen.found->choice == choice) return {*seen.found, true};
  Found found = find_(choice);
  state_.withLock([&](State& state) {
    // A forget in between means this result may be stale.
    if (state.generation == seen.generation) state.found = found;
  });
  return {std::move(found), false};
}

void DictationMicrophoneCache::forget() {
  state_.withLock([](State& state) {
    state.found.reset();
    ++state.generation;
  });
}

void DictationMicrophoneCache::warm(const std::optional<std::string>& choice) {
  background_.post([this, choice] { search(choice); });
}

void DictationMicrophoneCache::search(const std::optional<std::string>& choice) {
  const auto began = std::chrono::steady_clock::now();
  try {
    const Lookup result = lookup(choice);
    if (result.wasRemembered) return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - began);
    AudioJournal::log("надиктовка: микрофон найден заранее за " +
                      std::to_string(elapsed.count()) + " мс: " + result.found.uid);
  } catch (...) {
    AudioJournal::log("надиктовка: микрофон не найден заранее — " +
                      exceptionText(std::current_exception()));
  }
}

void DictationMicrophoneCache::start(ChoiceReader readChoice) {
  const bool first = started_.withLock([](bool& started) { return !std::exchange(started, true); });
  if (!first) return;
  const auto choice = readChoice();
  background_.post([this, readChoice = std::move(readChoice), choice] {
    auto watch = system_.watchInputDevices([this, readChoice] {
      // Several quick changes give several forgets and warm-ups; the
      // generation keeps an older resolution from outliving a forget.
      mainQueue_.post([this, readChoice] {
        forget();
        warm(readChoice());
      });
    });
    if (!watch) AudioJournal::log("надиктовка: не удалось подписаться на смену микрофонов");
    watch_.withLock([&](auto& slot) { slot = std::move(watch); });
    search(choice);
  });
}

InputDeviceInfo DictationMicrophoneCache::deviceInfo(const std::optional<std::string>& choice,
                                                     const std::string& unknownName) {
  try {
    return InputDeviceInfo::describe(system_, lookup(choice).found.deviceID, unknownName);
  } catch (...) {
    return InputDeviceInfo::current(system_, unknownName);
  }
}

bool DictationMicrophoneCache::retriesAfter(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const SystemFailure& failure) {
    return failure.kind() != SystemFailure::Kind::notPermitted &&
           failure.kind() != SystemFailure::Kind::busy;
  } catch (...) {
  }
  return true;
}

void DictationMicrophoneCache::noteRetry(std::exception_ptr error) {
  AudioJournal::log("надиктовка: запомненный микрофон не открылся (" + exceptionText(error) +
                    ") — ищу заново");
}

}  // namespace zandurex
