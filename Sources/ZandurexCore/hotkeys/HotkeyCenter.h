#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "hotkeys/HotkeyRefusalLog.h"
#include "settings/values/KeyCombo.h"

namespace zandurex {

// What every successful hotkey registration returns: releasing the last
// reference ends the registration.
class HotkeyRegistration {
 public:
  virtual ~HotkeyRegistration() = default;
};

// The one operation application components need: a combination with a
// press action.
class HotkeyRegistering {
 public:
  virtual ~HotkeyRegistering() = default;
  virtual std::shared_ptr<HotkeyRegistration> registerHotkey(const KeyCombo& combo, std::function<void()> action) = 0;
};

// Names one system hot key: the signature of the center that made it and a
// number of that center.
struct HotkeyID {
  std::uint32_t signature = 0;
  std::uint32_t id = 0;
  friend bool operator==(const HotkeyID&, const HotkeyID&) = default;
};

// The seam over the desktop's system hot-key service.
struct HotkeyHAL {
  // Receives (isRelease, id) on the main thread; answers whether it handled it.
  using Dispatch = std::function<bool(bool isRelease, HotkeyID id)>;
  struct Registered {
    std::optional<std::uint64_t> ref;  // the live system registration
    std::int32_t status = 0;
  };

  // Answers the function that removes the handler, or none when no handler
  // could be installed.
  std::function<std::function<void()>(Dispatch)> installHandler;
  std::function<Registered(std::uint32_t keyCode, std::uint32_t modifiers, HotkeyID id)> register_;
  std::function<void(std::uint64_t ref)> unregister;
};

// The modifier mask of the hot-key service: control 0x1000, option 0x800,
// shift 0x200, command 0x100; fn has none.
std::uint32_t carbonModifiers(const KeyCombo& combo);

// One system hot key; unregisters itself when released.
class HotkeyToken final : public HotkeyRegistration {
 public:
  HotkeyToken(std::function<void()> action, std::function<void()> onRelease, bool postsHotkeyNotification,
              std::optional<std::uint64_t> ref, std::function<void(std::uint64_t)> unregister, std::uint32_t keyCode,
              std::uint32_t carbonModifiers, HotkeyID id);
  ~HotkeyToken() override;

  std::function<void()> action;
  std::function<void()> onRelease;
  bool postsHotkeyNotification;
  std::optional<std::uint64_t> ref;
  std::function<void(std::uint64_t)> unregister;
  std::uint32_t keyCode;
  std::uint32_t carbonModifiers;
  HotkeyID id;
};

// The application-wide registry of global key combinations. Combinations
// with a key and without fn become system hot keys; those without a key or
// with fn are watched passively through the factory the creator supplies.
// While any view records a combination (HotkeyRecordingState), every
// registration is switched off and comes back, under the same ids, after.
// Main thread only.
class HotkeyCenter final : public HotkeyRegistering {
 public:
  // A passive registration that can be switched off for a while.
  class PassiveRegistration : public HotkeyRegistration {
   public:
    virtual void setSuspended(bool suspended) = 0;
  };
  // Makes a passive registration for (combo, press action, release action);
  // may throw.
  using PassiveFactory = std::function<std::shared_ptr<PassiveRegistration>(
      const KeyCombo&, std::function<void()>, std::function<void()>)>;

  HotkeyCenter(HotkeyHAL hal, HotkeyRefusalLog& refusalLog, PassiveFactory makePassive);
  ~HotkeyCenter() override;
  HotkeyCenter(const HotkeyCenter&) = delete;
  HotkeyCenter& operator=(const HotkeyCenter&) = delete;

  // Throws SystemFailure: notAvailable (empty combination, no handler),
  // busy (held by another registration of this center), refused (the
  // system said no), or the passive factory's error.
  std::shared_ptr<HotkeyRegistration> registerHotkey(const KeyCombo& combo, bool postsHotkeyNotification,
                                                     std::function<void()> action,
                                                     std::function<void()> onRelease = {});
  std::shared_ptr<HotkeyRegistration> registerHotkey(const KeyCombo& combo, std::function<void()> action) override;
  // Ends a system hot key at once; a passive one ends when released.
  void unregisterTrigger(const std::shared_ptr<HotkeyRegistration>& registration);

  void registerEscapeWhileRecording(std::function<void()> action);
  void unregisterEscape();

  void suspend();
  void resume();
  // Suspends or resumes every center of the process; HotkeyRecordingState
  // calls these when recording begins and ends.
  static void suspendEveryCenter();
  static void resumeEveryCenter();

  HotkeyRefusalLog& refusalLog() const { return refusalLog_; }
  // Called first in suspend and resume (the trigger action table's).
  std::function<void()> onRecordingChange;
  // Called before the press action of a token that asks for it and before
  // every press of a passive registration.
  std::function<void()> onHotkeyFired;

 private:
  // Key code (or -1 without a key) and modifier mask.
  using ComboKey = std::pair<std::int64_t, std::int64_t>;
  static ComboKey keyOf(const KeyCombo& combo);

  bool dispatch(HotkeyID id);
  bool dispatchRelease(HotkeyID id);
  void pruneDeadSlots();

  HotkeyHAL hal_;
  HotkeyRefusalLog& refusalLog_;
  PassiveFactory makePassive_;
  std::map<ComboKey, std::weak_ptr<PassiveRegistration>> passiveSlots_;
  std::map<std::uint32_t, std::weak_ptr<HotkeyToken>> slotsByID_;
  std::map<ComboKey, std::weak_ptr<HotkeyToken>> slotsByCombo_;
  std::function<void()> escapeAction_;
  std::optional<std::uint64_t> escapeRef_;
  std::optional<std::uint32_t> escapeAssignedID_;
  std::function<void()> removeHandler_;
  bool escapeSuspended_ = false;
  std::uint32_t signature_;
  std::uint32_t nextID_ = 1;
  // Set while the center exists: the dispatch closure given to the HAL
  // holds it weakly.
  std::shared_ptr<HotkeyCenter*> self_;
};

}  // namespace zandurex
