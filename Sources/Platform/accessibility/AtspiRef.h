#pragma once

#include <atspi/atspi.h>

#include <memory>

namespace zandurex {

// Owning references to libatspi objects and their error values.
struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using AtspiRef = std::unique_ptr<T, GObjectUnref>;

template <typename T>
AtspiRef<T> retained(T* object) {
  return AtspiRef<T>(object != nullptr ? static_cast<T*>(g_object_ref(object)) : nullptr);
}

// Frees the error a call left behind; the callers map it to their negative
// answer themselves.
inline void forget(GError*& error) {
  if (error != nullptr) g_error_free(error);
  error = nullptr;
}

}  // namespace zandurex
