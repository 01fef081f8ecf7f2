#pragma once
// Which word replaces a screened typed word, or why none does: the spell
// checker's guesses, the confirmed variants and the engine's own variants,
// screened, scored by frequency (and slip likelihood) and picked.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "layout_fix/keys/Layout.h"
#include "layout_fix/typo/Tuning.h"
#include "layout_fix/typo/TypoChannel.h"

namespace kolvi::layout_fix::typo_choice {

struct TypedWord {
  const std::u32string& letters;
  const std::vector<std::uint16_t>& positions;
  bool capitalised = false;
};

struct Candidate {
  std::optional<std::size_t> guess;
  std::u32string letters;
  std::u32string word;
  std::uint32_t frequency = 0;
  float score = 0;
  bool unverified_name = false;
  bool rare = false;
  // Explanation only: the slip class, the trace line and the name mark at adding.
  typo_channel::EditClass edit = typo_channel::EditClass::Far;
  std::size_t trace_line = 0;
  bool named_when_added = false;
};

struct Choice {
  std::string word;
  std::vector<std::string> alternatives;
};

using Trace = std::vector<std::string>;

std::vector<Candidate> candidates_traced(const TypedWord& typed, const std::vector<std::string>& guesses,
                                         const std::vector<std::string>& known, const Layout& layout,
                                         const typo::Tuning& tuning, Trace* trace);
// A choice, or the reason text why nothing is chosen.
std::variant<Choice, std::string> choose_why(const TypedWord& typed, const std::vector<std::string>& guesses,
                                             const std::vector<std::string>& known, const Layout& layout,
                                             const typo::Tuning& tuning);
std::string explain_sources(const TypedWord& typed, const std::vector<std::string>& guesses,
                            const std::vector<std::string>& known, const Layout& layout, const typo::Tuning& tuning);
// The words the frequency list holds, names capitalised; a ё-word whose
// е-spelling is also given is dropped.
std::vector<std::u32string> known_by_frequency(const std::vector<std::u32string>& words, Language language);

}  // namespace kolvi::layout_fix::typo_choice
