#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <new>

#include "concurrency/KolviAtomicOrdering.h"
#include "concurrency/KolviAtomicsC.h"

namespace zandurex {

// How a value is kept in a 64-bit cell.
template <class T>
struct AtomicBits;

template <>
struct AtomicBits<std::int64_t> {
  static std::int64_t toBits(std::int64_t value) { return value; }
  static std::int64_t fromBits(std::int64_t bits) { return bits; }
};

template <>
struct AtomicBits<std::uint64_t> {
  static std::int64_t toBits(std::uint64_t value) { return static_cast<std::int64_t>(value); }
  static std::uint64_t fromBits(std::int64_t bits) { return static_cast<std::uint64_t>(bits); }
};

template <>
struct AtomicBits<bool> {
  static std::int64_t toBits(bool value) { return value ? 1 : 0; }
  static bool fromBits(std::int64_t bits) { return bits != 0; }
};

template <class T>
concept KolviAtomicValue = requires(T value, std::int64_t bits) {
  { AtomicBits<T>::toBits(value) } -> std::same_as<std::int64_t>;
  { AtomicBits<T>::fromBits(bits) } -> std::same_as<T>;
};

template <class T>
concept KolviAtomicInteger = KolviAtomicValue<T> && std::integral<T> && !std::same_as<T, bool>;

// One 64-bit value shared between threads, read and written with an explicit
// ordering on every call. Lock-free; any thread may call anything at any time.
template <KolviAtomicValue T>
class KolviAtomic {
 public:
  struct CompareExchangeResult {
    bool exchanged;
    T original;  // the expected value when exchanged, else the value found
  };

  struct Update {
    T oldValue;
    T newValue;
  };

  // Throws std::bad_alloc when the cell cannot be allocated.
  explicit KolviAtomic(T initial) : cell_(kolvi_atomic64_create(bits(initial))) {
    if (!cell_) throw std::bad_alloc();
  }

  KolviAtomic(const KolviAtomic&) = delete;
  KolviAtomic& operator=(const KolviAtomic&) = delete;

  T load(KolviAtomicOrdering ordering) const {
    return value(kolvi_atomic64_load(cell_.get(), loadOrderNumber(ordering)));
  }

  void store(T newValue, KolviAtomicOrdering ordering) {
    kolvi_atomic64_store(cell_.get(), bits(newValue), storeOrderNumber(ordering));
  }

  T exchange(T newValue, KolviAtomicOrdering ordering) {
    return value(
        kolvi_atomic64_exchange(cell_.get(), bits(newValue), readModifyWriteOrderNumber(ordering)));
  }

  CompareExchangeResult compareExchange(T expected, T desired, KolviAtomicOrdering ordering) {
    std::int64_t found = bits(expected);
    const bool exchanged = kolvi_atomic64_compare_exchange(
        cell_.get(), &found, bits(desired), readModifyWriteOrderNumber(ordering),
        compareExchangeFailureOrderNumber(ordering));
    return {exchanged, value(found)};
  }

  Update wrappingAdd(T operand, KolviAtomicOrdering ordering) requires KolviAtomicInteger<T> {
    return fetchAdd(bits(operand), ordering);
  }

  Update wrappingSubtract(T operand, KolviAtomicOrdering ordering) requires KolviAtomicInteger<T> {
    return fetchAdd(wrappingSum(0, 0 - static_cast<std::uint64_t>(bits(operand))), ordering);
  }

  // Raises the cell to the operand when that is larger; writes nothing otherwise.
  Update max(T operand, KolviAtomicOrdering ordering) requires KolviAtomicInteger<T> {
    // The first read only seeds the loop; the compare-exchange carries the ordering.
    T current = load(KolviAtomicOrdering::relaxed);
    while (operand > current) {
      const auto attempt = compareExchange(current, operand, ordering);
      if (attempt.exchanged) return {current, operand};
      current = attempt.original;
    }
    return {current, current};
  }

 private:
  struct CellDeleter {
    void operator()(std::int64_t* cell) const { kolvi_atomic64_destroy(cell); }
  };

  static std::int64_t bits(T v) { return AtomicBits<T>::toBits(v); }
  static T value(std::int64_t b) { return AtomicBits<T>::fromBits(b); }

  static std::int64_t wrappingSum(std::int64_t a, std::uint64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + b);
  }

  Update fetchAdd(std::int64_t delta, KolviAtomicOrdering ordering) {
    const std::int64_t old =
        kolvi_atomic64_fetch_add(cell_.get(), delta, readModifyWriteOrderNumber(ordering));
    return {value(old), value(wrappingSum(old, static_cast<std::uint64_t>(delta)))};
  }

  std::unique_ptr<std::int64_t, CellDeleter> cell_;
};

}  // namespace zandurex
