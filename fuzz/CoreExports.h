#pragma once
// Every exported request function of the core library; each one also has a
// seed request in fuzz/corpus/<function>.json.
#include <array>

#include "kolvi_core.h"

namespace kolvi::fuzz {

inline constexpr std::array kRequestFunctions = {
    kolvi_interface_language,
    kolvi_menu_roles,
    kolvi_settings_sections,
    kolvi_settings_section_for_stored,
    kolvi_overlay_presentations,
    kolvi_permission_action,
    kolvi_permission_row_state,
    kolvi_recognition_failure,
    kolvi_service_health_permission,
    kolvi_service_health_record,
    kolvi_attribution_all_credits,
    kolvi_attribution_translation,
    kolvi_attribution_intelligence,
    kolvi_credit_layout,
    kolvi_brand_footer_tagline,
    kolvi_elapsed_text,
    kolvi_site_page,
};

}  // namespace kolvi::fuzz
