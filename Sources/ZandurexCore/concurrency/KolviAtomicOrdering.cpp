#include "concurrency/KolviAtomicOrdering.h"

namespace zandurex {

namespace {

constexpr std::int32_t relaxedNumber = static_cast<std::int32_t>(KolviAtomicOrdering::relaxed);
constexpr std::int32_t acquireNumber = static_cast<std::int32_t>(KolviAtomicOrdering::acquiring);
constexpr std::int32_t releaseNumber = static_cast<std::int32_t>(KolviAtomicOrdering::releasing);

}  // namespace

std::optional<KolviAtomicOrdering> atomicOrderingFromRaw(std::int32_t raw) {
  switch (raw) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
      return static_cast<KolviAtomicOrdering>(raw);
    default:
      return std::nullopt;
  }
}

std::int32_t loadOrderNumber(KolviAtomicOrdering ordering) {
  switch (ordering) {
    case KolviAtomicOrdering::acquiring:
    case KolviAtomicOrdering::acquiringAndReleasing:
      return acquireNumber;
    case KolviAtomicOrdering::sequentiallyConsistent:
      return readModifyWriteOrderNumber(ordering);
    default:
      return relaxedNumber;
  }
}

std::int32_t storeOrderNumber(KolviAtomicOrdering ordering) {
  switch (ordering) {
    case KolviAtomicOrdering::releasing:
    case KolviAtomicOrdering::acquiringAndReleasing:
      return releaseNumber;
    case KolviAtomicOrdering::sequentiallyConsistent:
      return readModifyWriteOrderNumber(ordering);
    default:
      return relaxedNumber;
  }
}

std::int32_t readModifyWriteOrderNumber(KolviAtomicOrdering ordering) {
  return static_cast<std::int32_t>(ordering);
}

std::int32_t compareExchangeFailureOrderNumber(KolviAtomicOrdering ordering) {
  return loadOrderNumber(ordering);
}

}  // namespace zandurex
