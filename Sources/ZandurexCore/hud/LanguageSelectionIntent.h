#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace zandurex {

// Keeps a language choice that finishes late from overriding a newer one:
// every choice raises the revision, and an answer that arrives after
// another choice or after a new session began is dropped.
class LanguageSelectionIntent {
 public:
  struct Ticket {
    std::uint64_t revision = 0;
    std::uint64_t generation = 0;
  };

  // The session generation comes from the panel's owner; 0 without one.
  explicit LanguageSelectionIntent(std::function<std::uint64_t()> generation = [] { return std::uint64_t{0}; })
      : generation_(std::move(generation)) {}

  // A new choice: every older ticket becomes stale.
  Ticket begin();
  // Raises the revision without starting a choice of its own.
  void supersede() { ++revision_; }
  bool isCurrent(const Ticket& ticket) const;
  std::uint64_t revision() const { return revision_; }

 private:
  std::function<std::uint64_t()> generation_;
  std::uint64_t revision_ = 0;
};

}  // namespace zandurex
