#pragma once

#include <atomic>
#include <cstdint>

namespace zandurex {

// How the atomic cell functions read a memory-order number for each kind of
// operation. Numbers an operation cannot use become relaxed.
std::memory_order loadMemoryOrder(std::int32_t number);
std::memory_order storeMemoryOrder(std::int32_t number);
std::memory_order readModifyWriteMemoryOrder(std::int32_t number);
std::memory_order compareExchangeFailureMemoryOrder(std::int32_t number);

}  // namespace zandurex
