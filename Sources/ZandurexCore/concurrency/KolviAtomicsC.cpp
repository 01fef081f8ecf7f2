#include "concurrency/KolviAtomicsC.h"

#include <atomic>
#include <new>

#include "concurrency/MemoryOrderNumbers.h"

using zandurex::compareExchangeFailureMemoryOrder;
using zandurex::loadMemoryOrder;
using zandurex::readModifyWriteMemoryOrder;
using zandurex::storeMemoryOrder;

using Cell = std::atomic_ref<int64_t>;
static_assert(alignof(int64_t) >= Cell::required_alignment);

extern "C" int64_t* kolvi_atomic64_create(int64_t initial) {
  return new (std::nothrow) int64_t(initial);
}

extern "C" void kolvi_atomic64_destroy(int64_t* cell) { delete cell; }

extern "C" int64_t kolvi_atomic64_load(int64_t* cell, int32_t order) {
  return Cell(*cell).load(loadMemoryOrder(order));
}

extern "C" void kolvi_atomic64_store(int64_t* cell, int64_t value, int32_t order) {
  Cell(*cell).store(value, storeMemoryOrder(order));
}

extern "C" int64_t kolvi_atomic64_exchange(int64_t* cell, int64_t value, int32_t order) {
  return Cell(*cell).exchange(value, readModifyWriteMemoryOrder(order));
}

extern "C" int64_t kolvi_atomic64_fetch_add(int64_t* cell, int64_t delta, int32_t order) {
  return Cell(*cell).fetch_add(delta, readModifyWriteMemoryOrder(order));
}

extern "C" bool kolvi_atomic64_compare_exchange(int64_t* cell, int64_t* expected, int64_t desired,
                                                int32_t success_order, int32_t failure_order) {
  return Cell(*cell).compare_exchange_strong(*expected, desired,
                                             readModifyWriteMemoryOrder(success_order),
                                             compareExchangeFailureMemoryOrder(failure_order));
}
