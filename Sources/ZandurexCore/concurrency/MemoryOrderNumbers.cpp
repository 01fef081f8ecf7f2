#include "concurrency/MemoryOrderNumbers.h"

namespace zandurex {

std::memory_order loadMemoryOrder(std::int32_t number) {
  switch (number) {
    case 1:
    case 2:
      return std::memory_order_acquire;
    case 5:
      return std::memory_order_seq_cst;
    default:
      return std::memory_order_relaxed;
  }
}

std::memory_order storeMemoryOrder(std::int32_t number) {
  switch (number) {
    case 3:
      return std::memory_order_release;
    case 5:
      return std::memory_order_seq_cst;
    default:
      return std::memory_order_relaxed;
  }
}

std::memory_order readModifyWriteMemoryOrder(std::int32_t number) {
  switch (number) {
    case 1:
    case 2:
      return std::memory_order_acquire;
    case 3:
      return std::memory_order_release;
    case 4:
      return std::memory_order_acq_rel;
    case 5:
      return std::memory_order_seq_cst;
    default:
      return std::memory_order_relaxed;
  }
}

std::memory_order compareExchangeFailureMemoryOrder(std::int32_t number) {
  // A failed compare-exchange only reads, so the releasing orders mean nothing.
  return loadMemoryOrder(number);
}

}  // namespace zandurex
