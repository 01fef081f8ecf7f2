#include "Triggers/AppHotkeys.h"

#include <algorithm>

#include "hotkeys/HotkeyRecordingState.h"
#include "hotkeys/KeyComboText.h"
#include "triggers/AppActions.h"
#include "triggers/PhysicalModifierFlags.h"

namespace zandurex {

namespace {

using namespace std::chrono_literals;

constexpr auto releaseLimit = 3s;
constexpr auto releasePoll = 10ms;
const GestureActionID keyboardUndo("keyboardUndo");

// Run once the user has let go of the keys: they would reach what the action
// types or opens.
bool waitsForRelease(const GestureActionID& id) {
  static const std::set<GestureActionID> ids{GestureActionID("pasteLast"), keyboardUndo,
                                             GestureActionID("keyboardConvert"), GestureActionID("templatePicker")};
  return ids.contains(id);
}

}  // namespace

struct AppHotkeys::Wait {
  GestureActionID id;
  std::uint64_t revision;
  TriggerBinding binding;
  std::optional<std::uint32_t> keyCode;
  std::chrono::nanoseconds deadline;
};

AppHotkeys::AppHotkeys(Parameters parameters) : parameters_(std::move(parameters)) {
  storeObservation_ = parameters_.store.observeChanges([this](const HotkeyBindingSet&) {
    std::vector<GestureActionID> ids;
    for (const auto& [id, action] : actions_) ids.push_back(id);
    refresh(ids, false);
  });
}

AppHotkeys::~AppHotkeys() {
  std::vector<GestureActionID> ids;
  for (const auto& [id, action] : actions_) ids.push_back(id);
  parameters_.table->updateRegistrations({}, ids);
}

void AppHotkeys::registerActions(const std::vector<Registration>& registrations) {
  std::vector<GestureActionID> ids;
  for (const auto& registration : registrations) {
    const auto earlier = actions_.find(registration.id);
    const auto binding = earlier != actions_.end() ? earlier->second.binding : std::nullopt;
    actions_[registration.id] = Action{registration, binding, ++lastRevision_};
    ids.push_back(registration.id);
  }
  refresh(ids, true);
}

bool AppHotkeys::refresh(const std::vector<GestureActionID>& ids, bool replacing) {
  std::vector<TriggerActionTable::Registration> installs;
  std::vector<GestureActionID> removals;
  for (const auto& id : ids) {
    const auto found = actions_.find(id);
    const auto kind = AppActions::kinds().find(id);
    if (found == actions_.end() || kind == AppActions::kinds().end()) continue;
    Action& action = found->second;
    std::optional<TriggerRow> row;
    if (id != keyboardUndo || parameters_.undoUsesCombo) {
      const auto& bindings = parameters_.store.bindings();
      if (const auto bound = bindings.find(id);
          bound != bindings.end() && bound->second.key && action.registration.isAvailable())
        row = bound->second;
    }
    const bool changed = row.has_value() != action.binding.has_value() || (row && !(*row == *action.binding));
    if (!changed && !(replacing && row)) continue;
    // A latched hold is switched off before its binding changes.
    if (kind->second == GestureActionKind::whileHeld && action.binding &&
        action.binding->gesture == TriggerGesture::tap && action.registration.isActive())
      action.registration.stop();
    action.binding = row;
    action.revision = ++lastRevision_;
    if (row) installs.push_back(tableRegistration(id, *row, *row->key, kind->second, action.revision));
    else removals.push_back(id);
  }
  parameters_.table->updateRegistrations(installs, removals);
  for (const auto& id : removals)
    if (const auto key = AppActions::refusalKey(id)) parameters_.table->center().refusalLog().clear(*key);
  return !installs.empty() || !removals.empty();
}

TriggerActionTable::Registration AppHotkeys::tableRegistration(const GestureActionID& id, const TriggerRow& row,
                                                               const TriggerKeyID& key, GestureActionKind kind,
                                                               std::uint64_t revision) {
  const TriggerBinding binding{id, kind, key, row.gesture, row.ms, std::nullopt, {}, false, true};
  const bool latched = kind == GestureActionKind::whileHeld && row.gesture == TriggerGesture::tap;
  const Registration registration = actions_.at(id).registration;
  const std::weak_ptr<bool> alive = alive_;
  const auto fired = [this, alive, id, binding, kind, latched, revision] {
    if (!alive.expired()) fire(id, binding, kind, latched, revision);
  };
  TriggerActionTable::Handlers handlers;
  handlers.start = [fired](const std::optional<TriggerPress>&) { fired(); };
  handlers.toggle = [fired](const std::optional<TriggerPress>&) { fired(); };
  handlers.fire = fired;
  handlers.stop = [registration](const std::optional<TriggerPress>&) { registration.stop(); };
  // A hold on a hold or tap-and-hold gesture runs only while the key is down.
  handlers.isActive = [registration, ignored = kind == GestureActionKind::whileHeld && !latched] {
    return !ignored && registration.isActive();
  };
  handlers.blockedBySecureInput = key.isCharacterKey() || (row.gesture == TriggerGesture::tap && key.isModifier());
  return {id, {binding}, handlers};
}

void AppHotkeys::fire(const GestureActionID& id, const TriggerBinding& binding, GestureActionKind kind, bool latched,
                      std::uint64_t revision) {
  // A firing of an installation the hub no longer holds is dropped.
  const auto installed = parameters_.table->hub().configuration();
  if (!installed || std::find(installed->bindings.begin(), installed->bindings.end(), binding) == installed->bindings.end())
    return;
  if (waitsForRelease(id)) {
    performAfterRelease(std::make_shared<Wait>(Wait{id, revision, binding, KeyComboText::shortcutCombo(binding.key).keyCode,
                                                    parameters_.clock() + releaseLimit}));
    return;
  }
  const Registration registration = actions_.at(id).registration;
  if (latched) {
    if (registration.isActive()) registration.stop();
    else registration.perform(binding);
    parameters_.table->updateActivity(true);
    return;
  }
  registration.perform(binding);
  if (kind == GestureActionKind::toggle) parameters_.table->updateActivity(true);
}

void AppHotkeys::performAfterRelease(std::shared_ptr<Wait> wait) {
  if (!current(wait->id, wait->revision) || HotkeyRecordingState::isRecording()) return;
  if (parameters_.clock() >= wait->deadline) {
    parameters_.log("действие " + wait->id.rawValue() + " пропущено: клавиши не отпущены за " +
                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(releaseLimit).count()) + " с");
    return;
  }
  const bool held = (wait->keyCode && parameters_.table->hub().isKeyDown(*wait->keyCode)) ||
                    (parameters_.modifierFlags() & PhysicalModifierFlags::groupMask) != 0;
  if (!held) {
    actions_.at(wait->id).registration.perform(wait->binding);
    return;
  }
  parameters_.queue.after(releasePoll, [this, alive = std::weak_ptr<bool>(alive_), wait] {
    if (!alive.expired()) performAfterRelease(wait);
  });
}

bool AppHotkeys::current(const GestureActionID& id, std::uint64_t revision) const {
  const auto found = actions_.find(id);
  return found != actions_.end() && found->second.revision == revision;
}

}  // namespace zandurex
