#include "accessibility/AccessibilityQueue.h"

#include <atspi/atspi.h>

#include <memory>
#include <utility>

#include "accessibility/AtspiRef.h"

namespace zandurex {

namespace {

gboolean runTask(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void deleteTask(gpointer data) { delete static_cast<std::function<void()>*>(data); }

// Events are handed out while the bus library is inside another call of
// ours; asking the bus from there nests calls it does not expect. The
// change is taken as a task of its own.
void onFocusEvent(AtspiEvent* event, void* queue) {
  auto* self = static_cast<AccessibilityQueue*>(queue);
  if (event->source != nullptr) {
    const std::shared_ptr<AtspiAccessible> source(static_cast<AtspiAccessible*>(g_object_ref(event->source)),
                                                  GObjectUnref());
    self->post([self, source, gained = event->detail1 != 0] { self->focus().focusChanged(source.get(), gained); });
  }
  g_boxed_free(ATSPI_TYPE_EVENT, event);
}

}  // namespace

AccessibilityQueue::AccessibilityQueue()
    : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)), thread_([this] { run(); }) {}

AccessibilityQueue::~AccessibilityQueue() {
  // Quitting from inside the loop, after the tasks posted before: a quit
  // before the loop runs would be lost.
  post([loop = loop_] { g_main_loop_quit(loop); });
  thread_.join();
  g_main_loop_unref(loop_);
  g_main_context_unref(context_);
}

void AccessibilityQueue::post(std::function<void()> task) {
  if (closed_.load()) return;
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, runTask, new std::function<void()>(std::move(task)), deleteTask);
  g_source_attach(source, context_);
  g_source_unref(source);
}

void AccessibilityQueue::run() {
  g_main_context_push_thread_default(context_);
  AtspiEventListener* listener = nullptr;
  // Safe when someone else connected first: later calls only report that.
  if (atspi_init() >= 0) {
    // Bus messages, focus events included, are handled here, never on the
    // thread of the Qt event loop.
    atspi_set_main_context(context_);
    atspi_set_timeout(kTimeoutMilliseconds, kTimeoutMilliseconds);
    listener = atspi_event_listener_new(onFocusEvent, this, nullptr);
    GError* error = nullptr;
    atspi_event_listener_register(listener, "object:state-changed:focused", &error);
    forget(error);
  }
  g_main_loop_run(loop_);
  if (listener != nullptr) {
    GError* error = nullptr;
    atspi_event_listener_deregister(listener, "object:state-changed:focused", &error);
    forget(error);
    g_object_unref(listener);
  }
  focus_.clear();
  menuItems_ = MenuItems();
  // What the last tasks posted (elements let go of) still runs here.
  while (g_main_context_iteration(context_, FALSE)) {
  }
  closed_.store(true);
  g_main_context_pop_thread_default(context_);
}

}  // namespace zandurex
