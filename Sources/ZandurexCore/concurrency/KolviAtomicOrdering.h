#pragma once

#include <cstdint>
#include <optional>

namespace zandurex {

// The ordering a KolviAtomic operation asks for; the raw value is the
// memory-order number handed to the cell functions.
enum class KolviAtomicOrdering : std::int32_t {
  relaxed = 0,
  acquiring = 2,
  releasing = 3,
  acquiringAndReleasing = 4,
  sequentiallyConsistent = 5,
};

// Accepts exactly 0, 2, 3, 4 and 5.
std::optional<KolviAtomicOrdering> atomicOrderingFromRaw(std::int32_t raw);

// The order numbers each kind of operation passes for an ordering: a load keeps
// only the acquiring half, a store only the releasing half.
std::int32_t loadOrderNumber(KolviAtomicOrdering ordering);
std::int32_t storeOrderNumber(KolviAtomicOrdering ordering);
std::int32_t readModifyWriteOrderNumber(KolviAtomicOrdering ordering);
std::int32_t compareExchangeFailureOrderNumber(KolviAtomicOrdering ordering);

}  // namespace zandurex
