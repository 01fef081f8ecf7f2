#pragma once
// The CRC-32 a version 3 word set ends with: the IEEE polynomial, reflected,
// as zlib computes it (tools/layout-fix-data writes it with zlib.crc32).
#include <cstdint>
#include <string_view>

namespace kolvi::layout_fix::lexicon {

std::uint32_t crc32(std::string_view bytes);

}  // namespace kolvi::layout_fix::lexicon
