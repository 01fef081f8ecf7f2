#include "hotkeys/HotkeyCenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "logging/SystemLog.h"
#include "system/SystemFailure.h"

namespace zandurex {

namespace {

constexpr std::uint32_t escapeKeyCode = 53;
// "Zndx", the program's own code; each center adds its serial number.
constexpr std::uint32_t signatureBase = 0x5A6E6478;

void journal(const std::string& line) { SystemLog::write("triggers", LogLevel::info, line); }

std::uint32_t nextSerial() {
  static std::uint32_t serial = 0;
  return ++serial;
}

std::vector<HotkeyCenter*>& liveCenters() {
  static std::vector<HotkeyCenter*> centers;
  return centers;
}

}  // namespace

std::uint32_t carbonModifiers(const KeyCombo& combo) {
  const auto raw = combo.modifiers.rawValue;
  std::uint32_t mask = 0;
  if ((raw & HoverModifiers::control) != 0) mask |= 0x1000;
  if ((raw & HoverModifiers::option) != 0) mask |= 0x800;
  if ((raw & HoverModifiers::shift) != 0) mask |= 0x200;
  if ((raw & HoverModifiers::command) != 0) mask |= 0x100;
  return mask;
}

HotkeyToken::HotkeyToken(std::function<void()> action, std::function<void()> onRelease, bool postsHotkeyNotification,
                         std::optional<std::uint64_t> ref, std::function<void(std::uint64_t)> unregister,
                         std::uint32_t keyCode, std::uint32_t carbonModifiers, HotkeyID id)
    : action(std::move(action)),
      onRelease(std::move(onRelease)),
      postsHotkeyNotification(postsHotkeyNotification),
      ref(ref),
      unregister(std::move(unregister)),
      keyCode(keyCode),
      carbonModifiers(carbonModifiers),
      id(id) {}

HotkeyToken::~HotkeyToken() {
  if (ref) unregister(*ref);
}

HotkeyCenter::HotkeyCenter(HotkeyHAL hal, HotkeyRefusalLog& refusalLog, PassiveFactory makePassive)
    : hal_(std::move(hal)),
      refusalLog_(refusalLog),
      makePassive_(std::move(makePassive)),
      signature_(signatureBase + nextSerial()),
      self_(std::make_shared<HotkeyCenter*>(this)) {
  removeHandler_ = hal_.installHandler([weak = std::weak_ptr(self_)](bool isRelease, HotkeyID id) {
    const auto self = weak.lock();
    if (!self) return false;
    return isRelease ? (*self)->dispatchRelease(id) : (*self)->dispatch(id);
  });
  liveCenters().push_back(this);
}

HotkeyCenter::~HotkeyCenter() {
  std::erase(liveCenters(), this);
  self_.reset();
  if (escapeRef_) hal_.unregister(*escapeRef_);
  if (removeHandler_) removeHandler_();
}

HotkeyCenter::ComboKey HotkeyCenter::keyOf(const KeyCombo& combo) {
  return {combo.keyCode ? static_cast<std::int64_t>(*combo.keyCode) : -1, combo.modifiers.rawValue};
}

std::shared_ptr<HotkeyRegistration> HotkeyCenter::registerHotkey(const KeyCombo& combo, std::function<void()> action) {
  return registerHotkey(combo, true, std::move(action));
}

std::shared_ptr<HotkeyRegistration> HotkeyCenter::registerHotkey(const KeyCombo& combo, bool postsHotkeyNotification,
                                                                 std::function<void()> action,
                                                                 std::function<void()> onRelease) {
  if (!combo.keyCode && combo.modifiers.rawValue == 0) throw SystemFailure::notAvailable("пустое сочетание клавиш");
  if (!combo.keyCode || (combo.modifiers.rawValue & HoverModifiers::function) != 0) {
    std::erase_if(passiveSlots_, [](const auto& slot) { return slot.second.expired(); });
    if (passiveSlots_.contains(keyOf(combo)))
      throw SystemFailure::busy("сочетание уже занято другим действием приложения");
    // Every passive press is announced, as the hover translation's watch expects.
    auto announced = [weak = std::weak_ptr(self_), action = std::move(action)] {
      if (const auto self = weak.lock(); self && (*self)->onHotkeyFired) (*self)->onHotkeyFired();
      action();
    };
    auto registration = makePassive_(combo, std::move(announced), std::move(onRelease));
    passiveSlots_[keyOf(combo)] = registration;
    return registration;
  }
  if (!removeHandler_) throw SystemFailure::notAvailable("обработчик горячих клавиш не встал");
  if (const auto slot = slotsByCombo_.find(keyOf(combo)); slot != slotsByCombo_.end() && !slot->second.expired())
    throw SystemFailure::busy("сочетание уже занято другим действием приложения");
  pruneDeadSlots();
  const HotkeyID id{signature_, nextID_++};
  const std::uint32_t modifiers = carbonModifiers(combo);
  const auto registered = hal_.register_(*combo.keyCode, modifiers, id);
  if (!registered.ref)
    throw SystemFailure::refused("система отклонила сочетание, код " + std::to_string(registered.status));
  auto token = std::make_shared<HotkeyToken>(std::move(action), std::move(onRelease), postsHotkeyNotification,
                                             registered.ref, hal_.unregister, *combo.keyCode, modifiers, id);
  slotsByID_[id.id] = token;
  slotsByCombo_[keyOf(combo)] = token;
  return token;
}

void HotkeyCenter::pruneDeadSlots() {
  std::erase_if(slotsByID_, [](const auto& slot) { return slot.second.expired(); });
  std::erase_if(slotsByCombo_, [](const auto& slot) { return slot.second.expired(); });
}

void HotkeyCenter::unregisterTrigger(const std::shared_ptr<HotkeyRegistration>& registration) {
  auto* token = dynamic_cast<HotkeyToken*>(registration.get());
  if (token == nullptr) return;
  if (token->ref) {
    token->unregister(*token->ref);
    token->ref.reset();
  }
  const auto isThisToken = [&](const auto& slot) { return slot.second.lock().get() == token; };
  std::erase_if(slotsByID_, isThisToken);
  std::erase_if(slotsByCombo_, isThisToken);
}

bool HotkeyCenter::dispatch(HotkeyID id) {
  if (id.signature != signature_) return false;
  if (escapeAssignedID_ == id.id) {
    if (!escapeAction_) return false;
    escapeAction_();
    return true;
  }
  const auto slot = slotsByID_.find(id.id);
  const auto token = slot == slotsByID_.end() ? nullptr : slot->second.lock();
  if (!token) return false;
  if (token->postsHotkeyNotification && onHotkeyFired) onHotkeyFired();
  token->action();
  return true;
}

bool HotkeyCenter::dispatchRelease(HotkeyID id) {
  if (id.signature != signature_) return false;
  if (escapeAssignedID_ == id.id) return true;
  const auto slot = slotsByID_.find(id.id);
  const auto token = slot == slotsByID_.end() ? nullptr : slot->second.lock();
  if (!token) return false;
  if (token->onRelease) token->onRelease();
  return true;
}

void HotkeyCenter::registerEscapeWhileRecording(std::function<void()> action) {
  if (escapeRef_ || !removeHandler_) return;
  const HotkeyID id{signature_, nextID_++};
  const auto registered = hal_.register_(escapeKeyCode, 0, id);
  if (!registered.ref) {
    journal("надиктовка: не удалось перехватить Escape (код " + std::to_string(registered.status) + ")");
    return;
  }
  escapeRef_ = registered.ref;
  escapeAction_ = std::move(action);
  escapeAssignedID_ = id.id;
}

void HotkeyCenter::unregisterEscape() {
  if (escapeRef_) hal_.unregister(*escapeRef_);
  escapeAction_ = nullptr;
  escapeRef_.reset();
  escapeAssignedID_.reset();
}

void HotkeyCenter::suspend() {
  if (onRecordingChange) onRecordingChange();
  for (const auto& [combo, slot] : passiveSlots_)
    if (const auto registration = slot.lock()) registration->setSuspended(true);
  for (const auto& [id, slot] : slotsByID_) {
    const auto token = slot.lock();
    if (!token || !token->ref) continue;
    token->unregister(*token->ref);
    token->ref.reset();
  }
  if (escapeRef_) {
    hal_.unregister(*escapeRef_);
    escapeRef_.reset();
    escapeSuspended_ = true;
  }
}

void HotkeyCenter::resume() {
  if (onRecordingChange) onRecordingChange();
  for (const auto& [combo, slot] : passiveSlots_)
    if (const auto registration = slot.lock()) registration->setSuspended(false);
  for (const auto& [id, slot] : slotsByID_) {
    const auto token = slot.lock();
    if (!token || token->ref) continue;
    const auto registered = hal_.register_(token->keyCode, token->carbonModifiers, token->id);
    token->ref = registered.ref;
    if (!registered.ref)
      journal("надиктовка: сочетание не вернулось после записи, код " + std::to_string(registered.status));
  }
  if (escapeSuspended_ && !escapeRef_ && escapeAssignedID_)
    escapeRef_ = hal_.register_(escapeKeyCode, 0, HotkeyID{signature_, *escapeAssignedID_}).ref;
  escapeSuspended_ = false;
}

void HotkeyCenter::suspendEveryCenter() {
  for (auto* center : std::vector(liveCenters())) center->suspend();
}

void HotkeyCenter::resumeEveryCenter() {
  for (auto* center : std::vector(liveCenters())) center->resume();
}

}  // namespace zandurex
