#pragma once

#include <pulse/context.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/AudioSystem.h"

namespace zandurex {

// One connection to the PulseAudio server (or PipeWire's PulseAudio server):
// a threaded main loop with its context. Every request is made with the loop
// locked and waits for its answer; server callbacks run on the loop's thread
// with the lock held, so they must never wait for the server themselves.
class PulseContext : public std::enable_shared_from_this<PulseContext> {
 public:
  // Connects as the given client; throws AudioServerError when no server
  // answers.
  static std::shared_ptr<PulseContext> connect(const std::string& clientName);
  ~PulseContext();

  PulseContext(const PulseContext&) = delete;
  PulseContext& operator=(const PulseContext&) = delete;

  // Holds the loop's lock; no server callback runs meanwhile. Never take it on
  // the loop's own thread (std::logic_error).
  class Lock {
   public:
    explicit Lock(PulseContext& owner);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    PulseContext& owner_;
  };

  pa_context* context() const { return context_; }
  pa_threaded_mainloop* mainloop() const { return mainloop_; }
  bool isReady() const;  // lock held
  // The server's error number of the last failed request; lock held.
  std::int32_t lastError() const;

  // Lock held: releases the lock until signal() and takes it again.
  void wait();
  // From a callback on the loop's thread: wakes the waiting requests.
  void signal();

  // Lock held: waits for the operation to finish (or the connection to die)
  // and releases it. False when it did not complete.
  bool await(pa_operation* operation);

  // Server change events of sources, sinks, their streams and the server
  // itself; the handler runs on the loop's thread and must not call back into
  // the server. Nothing when the connection cannot subscribe.
  using EventHandler = std::function<void(pa_subscription_event_type_t type, std::uint32_t index)>;
  std::unique_ptr<AudioSubscription> subscribe(EventHandler handler);

 private:
  PulseContext() = default;
  struct Subscription;

  static void onState(pa_context* context, void* self);
  static void onEvent(pa_context* context, pa_subscription_event_type_t type, std::uint32_t index,
                      void* self);

  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
  bool subscribed_ = false;  // lock held
  std::map<int, EventHandler> handlers_;  // lock held
  int nextHandler_ = 0;
};

}  // namespace zandurex
