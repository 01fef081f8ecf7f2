#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "hotkeys/HotkeyCenter.h"

namespace zandurex {

// The system hot-key service as a table of live registrations.
struct FakeHotkeyService {
  std::map<std::uint64_t, HotkeyID> live;
  std::vector<std::uint32_t> refusedKeys;
  std::uint64_t nextRef = 100;
  HotkeyHAL::Dispatch dispatch;
  bool handlerInstalls = true;

  HotkeyHAL hal() {
    return {
        [this](HotkeyHAL::Dispatch given) -> std::function<void()> {
          if (!handlerInstalls) return nullptr;
          dispatch = std::move(given);
          return [this] { dispatch = nullptr; };
        },
        [this](std::uint32_t keyCode, std::uint32_t, HotkeyID id) -> HotkeyHAL::Registered {
          if (std::find(refusedKeys.begin(), refusedKeys.end(), keyCode) != refusedKeys.end()) return {std::nullopt, -9878};
          live[++nextRef] = id;
          return {nextRef, 0};
        },
        [this](std::uint64_t ref) { live.erase(ref); },
    };
  }
  std::vector<std::uint32_t> liveIDs() const {
    std::vector<std::uint32_t> ids;
    for (const auto& [ref, id] : live) ids.push_back(id.id);
    return ids;
  }
  bool press(std::uint32_t id, std::uint32_t signature) { return dispatch(false, HotkeyID{signature, id}); }
  bool release(std::uint32_t id, std::uint32_t signature) { return dispatch(true, HotkeyID{signature, id}); }
};

}  // namespace zandurex
