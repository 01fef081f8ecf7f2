#pragma once
// How recognised pieces of a dictation are put together into one text: the
// seam after the running text's last character, and the join of all pieces.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::text {

struct Seam {
  std::string toAppend;       // with a leading space where one is needed
  std::string lastCharacter;  // last grapheme of the appended text
  // Code points to remove from the end of the running text first: 1 when the
  // recogniser's full stop before a lower-case continuation was a false end.
  std::uint32_t dropsPreviousCharacters = 0;
};

// Nothing when the piece contributes nothing. `previous` is absent while the
// running text is empty.
std::optional<Seam> seam(std::optional<std::string_view> previous, std::string_view piece);

// Every piece in order, each placed by `seam` after the text so far.
std::string join(std::span<const std::string_view> pieces);

Json transcript_seam(const Json& request);
Json transcript_join(const Json& request);

}  // namespace kolvi::text
