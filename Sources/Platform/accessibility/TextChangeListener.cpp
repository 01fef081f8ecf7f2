#include "accessibility/TextChangeListener.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <array>
#include <atomic>

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibleTree.h"

namespace zandurex {

namespace {

constexpr std::array<const char*, 2> kEvents = {"object:text-changed", "object:text-caret-moved"};

}  // namespace

struct TextChangeListener::State {
  AtspiRef<AtspiAccessible> element;
  std::function<void()> onChange;
  // Cleared on the main thread when the observation is released: a change
  // already on its way is then dropped.
  std::atomic<bool> live{true};
  AtspiEventListener* listener = nullptr;  // only on the queue

  static void onEvent(AtspiEvent* event, void* data) {
    auto* state = static_cast<State*>(data);
    if (sameElement(event->source, state->element.get())) {
      // The listener holds a plain pointer: the task keeps the state itself.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [state = state->self.lock()] {
            if (state && state->live.load()) state->onChange();
          },
          Qt::QueuedConnection);
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
  }

  std::weak_ptr<State> self;
};

TextChangeListener::TextChangeListener(AccessibilityQueue& queue, AtspiAccessible* element,
                                       std::function<void()> onChange)
    : queue_(queue), state_(std::make_shared<State>()) {
  state_->element = retained(element);
  state_->onChange = std::move(onChange);
  state_->self = state_;
  queue_.post([state = state_] {
    state->listener = atspi_event_listener_new(State::onEvent, state.get(), nullptr);
    for (const char* name : kEvents) {
      GError* error = nullptr;
      atspi_event_listener_register(state->listener, name, &error);
      forget(error);
    }
  });
}

TextChangeListener::~TextChangeListener() {
  state_->live.store(false);
  queue_.post([state = state_] {
    for (const char* name : kEvents) {
      GError* error = nullptr;
      atspi_event_listener_deregister(state->listener, name, &error);
      forget(error);
    }
    g_object_unref(state->listener);
    state->element.reset();
  });
}

}  // namespace zandurex
