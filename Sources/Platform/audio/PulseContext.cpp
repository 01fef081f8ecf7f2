#include "audio/PulseContext.h"

#include <pulse/error.h>
#include <pulse/proplist.h>

#include <stdexcept>
#include <vector>

#include "app/AppIdentity.h"
#include "audio/AudioServerError.h"

namespace zandurex {

static_assert(static_cast<int>(AudioServerStatus::noEntity) == PA_ERR_NOENTITY);
static_assert(static_cast<int>(AudioServerStatus::killed) == PA_ERR_KILLED);
static_assert(static_cast<int>(AudioServerStatus::busy) == PA_ERR_BUSY);

struct PulseContext::Subscription : AudioSubscription {
  Subscription(std::shared_ptr<PulseContext> owner, int id) : owner(std::move(owner)), id(id) {}
  ~Subscription() override {
    // Released from a handler itself, the loop's lock is already held.
    if (pa_threaded_mainloop_in_thread(owner->mainloop_)) {
      owner->handlers_.erase(id);
      return;
    }
    Lock lock(*owner);
    owner->handlers_.erase(id);
  }
  std::shared_ptr<PulseContext> owner;
  int id;
};

std::shared_ptr<PulseContext> PulseContext::connect(const std::string& clientName) {
  std::shared_ptr<PulseContext> self(new PulseContext());
  self->mainloop_ = pa_threaded_mainloop_new();
  if (self->mainloop_ == nullptr) throw std::bad_alloc();
  pa_threaded_mainloop_set_name(self->mainloop_, "zandurex-pulse");

  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, clientName.c_str());
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ID,
                   std::string(AppIdentity::bundleIdentifier).c_str());
  self->context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(self->mainloop_),
                                                clientName.c_str(), properties);
  pa_proplist_free(properties);
  if (self->context_ == nullptr) throw std::bad_alloc();
  pa_context_set_state_callback(self->context_, &PulseContext::onState, self.get());
  pa_context_set_subscribe_callback(self->context_, &PulseContext::onEvent, self.get());

  const std::string context = "подключение к звуковому серверу";
  if (pa_context_connect(self->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    throw AudioServerError(pa_context_errno(self->context_), context);
  }
  if (pa_threaded_mainloop_start(self->mainloop_) < 0) {
    throw AudioServerError(PA_ERR_INTERNAL, context);
  }
  Lock lock(*self);
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(self->context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) throw AudioServerError(pa_context_errno(self->context_), context);
    self->wait();
  }
  const auto mask = static_cast<pa_subscription_mask_t>(
      PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SINK_INPUT |
      PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT | PA_SUBSCRIPTION_MASK_SERVER);
  self->subscribed_ = self->await(pa_context_subscribe(
      self->context_, mask,
      [](pa_context*, int success, void* owner) {
        static_cast<PulseContext*>(owner)->subscribed_ = success != 0;
        static_cast<PulseContext*>(owner)->signal();
      },
      self.get())) && self->subscribed_;
  return self;
}

PulseContext::~PulseContext() {
  if (mainloop_ != nullptr) pa_threaded_mainloop_stop(mainloop_);
  if (context_ != nullptr) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  if (mainloop_ != nullptr) pa_threaded_mainloop_free(mainloop_);
}

PulseContext::Lock::Lock(PulseContext& owner) : owner_(owner) {
  if (pa_threaded_mainloop_in_thread(owner_.mainloop_)) {
    throw std::logic_error("the sound server's thread must not wait for the server");
  }
  pa_threaded_mainloop_lock(owner_.mainloop_);
}

PulseContext::Lock::~Lock() { pa_threaded_mainloop_unlock(owner_.mainloop_); }

bool PulseContext::isReady() const { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

std::int32_t PulseContext::lastError() const { return pa_context_errno(context_); }

void PulseContext::wait() { pa_threaded_mainloop_wait(mainloop_); }

void PulseContext::signal() { pa_threaded_mainloop_signal(mainloop_, 0); }

bool PulseContext::await(pa_operation* operation) {
  if (operation == nullptr) return false;
  while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) wait();
  const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
  pa_operation_unref(operation);
  return done;
}

std::unique_ptr<AudioSubscription> PulseContext::subscribe(EventHandler handler) {
  Lock lock(*this);
  if (!subscribed_ || !isReady()) return nullptr;
  const int id = nextHandler_++;
  handlers_[id] = std::move(handler);
  return std::make_unique<Subscription>(shared_from_this(), id);
}

void PulseContext::onState(pa_context*, void* self) { static_cast<PulseContext*>(self)->signal(); }

void PulseContext::onEvent(pa_context*, pa_subscription_event_type_t type, std::uint32_t index,
                           void* self) {
  auto* owner = static_cast<PulseContext*>(self);
  // A handler may release subscriptions, its own included: each is looked up
  // again before it is called, and called as a copy.
  std::vector<int> ids;
  for (const auto& [id, handler] : owner->handlers_) ids.push_back(id);
  for (const int id : ids) {
    const auto found = owner->handlers_.find(id);
    if (found == owner->handlers_.end()) continue;
    const EventHandler handler = found->second;
    handler(type, index);
  }
}

}  // namespace zandurex
