#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "concurrency/KolviAtomic.h"

namespace zandurex {

// A bounded hand-over from one producer thread to one consumer thread that
// never makes the producer wait: when the queue is full, the oldest waiting
// item makes room for the new one. Every item lost that way is counted.
//
// Lock-free: each cell carries a sequence number (a bounded ring in the
// manner of Vyukov's queue). The consumer claims the head cell with a
// compare-and-swap, and so does the producer when it evicts the oldest item;
// whoever wins the cell moves its item out. When the producer finds the cell
// it needs still being emptied by the consumer, it counts the new item as
// dropped instead of waiting. push and drops from one thread at a time, pop
// from one (other) thread at a time.
template <class T>
class DropOldestQueue {
 public:
  // At least 2 cells.
  explicit DropOldestQueue(std::size_t capacity) : capacity_(capacity), cells_(new Cell[capacity]) {
    // One cell cannot tell "filled at this lap" from "free at the next".
    if (capacity < 2) throw std::invalid_argument("DropOldestQueue: capacity below 2");
    for (std::size_t i = 0; i < capacity; ++i) cells_[i].sequence.store(i, std::memory_order_relaxed);
  }

  DropOldestQueue(const DropOldestQueue&) = delete;
  DropOldestQueue& operator=(const DropOldestQueue&) = delete;

  // Producer: queues the item, evicting the oldest one when full.
  void push(T item) {
    for (std::size_t attempt = 0; attempt <= capacity_; ++attempt) {
      const std::uint64_t position = tail_;
      Cell& cell = cells_[position % capacity_];
      if (cell.sequence.load(std::memory_order_acquire) == position) {
        cell.item.emplace(std::move(item));
        cell.sequence.store(position + 1, std::memory_order_release);
        ++tail_;
        return;
      }
      // Full: the cell still holds (or is handing out) the item `capacity_` places back.
      if (take()) countDrop();
    }
    // The consumer is moving the oldest item out of the very cell needed.
    countDrop();
  }

  // Consumer: the oldest queued item, if any.
  std::optional<T> pop() { return take(); }

  // Items pushed out so far; any thread.
  std::int64_t dropped() const { return dropped_.load(KolviAtomicOrdering::relaxed); }

  std::size_t capacity() const { return capacity_; }

 private:
  struct Cell {
    std::atomic<std::uint64_t> sequence{0};
    std::optional<T> item;
  };

  // Relaxed: the count orders nothing else.
  void countDrop() { dropped_.wrappingAdd(1, KolviAtomicOrdering::relaxed); }

  std::optional<T> take() {
    std::uint64_t position = head_.load(std::memory_order_relaxed);
    for (;;) {
      Cell& cell = cells_[position % capacity_];
      const std::uint64_t sequence = cell.sequence.load(std::memory_order_acquire);
      if (sequence < position + 1) return std::nullopt;  // empty
      if (sequence == position + 1) {
        if (head_.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
          std::optional<T> item = std::move(cell.item);
          cell.item.reset();
          cell.sequence.store(position + capacity_, std::memory_order_release);
          return item;
        }
      } else {
        position = head_.load(std::memory_order_relaxed);  // another taker moved on
      }
    }
  }

  const std::size_t capacity_;
  std::unique_ptr<Cell[]> cells_;
  alignas(64) std::atomic<std::uint64_t> head_{0};
  alignas(64) std::uint64_t tail_ = 0;  // the producer's own
  KolviAtomic<std::int64_t> dropped_{0};
};

}  // namespace zandurex
