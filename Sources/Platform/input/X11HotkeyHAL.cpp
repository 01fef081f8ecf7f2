#include "input/X11HotkeyHAL.h"

#include <map>
#include <memory>
#include <string>

#include "input/X11HotKeys.h"
#include "logging/SystemLog.h"
#include "system/SystemFailure.h"

namespace zandurex {

namespace {

constexpr std::int32_t badValue = 2;
constexpr std::int32_t badAccess = 10;

// The center's modifier mask as a combination's modifiers.
HoverModifiers modifiersOf(std::uint32_t carbonMask) {
  std::int64_t raw = 0;
  if ((carbonMask & 0x1000) != 0) raw |= HoverModifiers::control;
  if ((carbonMask & 0x800) != 0) raw |= HoverModifiers::option;
  if ((carbonMask & 0x200) != 0) raw |= HoverModifiers::shift;
  if ((carbonMask & 0x100) != 0) raw |= HoverModifiers::command;
  return HoverModifiers{raw};
}

// Main thread only: the center calls the HAL there and the grabs report there.
struct Grabs {
  std::unique_ptr<X11HotKeys> keys;
  std::map<std::uint64_t, HotkeyID> ids;  // by grab
  HotkeyHAL::Dispatch dispatch;
};

}  // namespace

HotkeyHAL x11HotkeyHAL(MainQueue& queue) {
  auto grabs = std::make_shared<Grabs>();
  return {
      [grabs, &queue](HotkeyHAL::Dispatch dispatch) -> std::function<void()> {
        try {
          grabs->keys = X11HotKeys::open(queue, [weak = std::weak_ptr(grabs)](std::uint64_t grab, bool pressed) {
            const auto state = weak.lock();
            if (!state || !state->dispatch) return;
            if (const auto id = state->ids.find(grab); id != state->ids.end()) state->dispatch(!pressed, id->second);
          });
        } catch (const SystemFailure& failure) {
          SystemLog::write("triggers", LogLevel::info,
                           std::string("надиктовка: не удалось установить обработчик горячих клавиш (") +
                               failure.what() + ")");
          return nullptr;
        }
        grabs->dispatch = std::move(dispatch);
        return [grabs] {
          grabs->dispatch = nullptr;
          grabs->ids.clear();
          grabs->keys.reset();
        };
      },
      [grabs](std::uint32_t keyCode, std::uint32_t modifiers, HotkeyID id) -> HotkeyHAL::Registered {
        if (!grabs->keys) return {std::nullopt, badValue};
        try {
          const auto grab = grabs->keys->grab(KeyCombo{keyCode, modifiersOf(modifiers)});
          grabs->ids[grab] = id;
          return {grab, 0};
        } catch (const SystemFailure& failure) {
          return {std::nullopt, failure.kind() == SystemFailure::Kind::refused ? badAccess : badValue};
        }
      },
      [grabs](std::uint64_t ref) {
        grabs->ids.erase(ref);
        if (grabs->keys) grabs->keys->ungrab(ref);
      },
  };
}

}  // namespace zandurex
