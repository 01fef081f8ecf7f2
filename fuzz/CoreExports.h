#pragma once
// Every exported request function of the core library; each one also has a
// seed request in fuzz/corpus/<function>.json.
#include <array>

#include "kolvi_core.h"

namespace kolvi::fuzz {

inline constexpr std::array kRequestFunctions = {
    kolvi_interface_language,
    kolvi_layout_fix_convert,
    kolvi_layout_fix_partner_layout,
    kolvi_layout_fix_key_classes,
    kolvi_layout_fix_candidates,
    kolvi_layout_fix_decide,
    kolvi_layout_fix_abbreviation_check,
    kolvi_layout_fix_abbreviation_lists,
    kolvi_layout_fix_inside_word,
    kolvi_layout_fix_template_search,
    kolvi_layout_fix_transformation_check,
    kolvi_layout_fix_other_switcher_match,
    kolvi_layout_judge_question,
    kolvi_layout_judge_parse,
};

}  // namespace kolvi::fuzz
