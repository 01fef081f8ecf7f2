#pragma once
// Every exported request function of the core library; each one also has a
// seed request in fuzz/corpus/<function>.json.
#include <array>

#include "kolvi_core.h"

namespace kolvi::fuzz {

inline constexpr std::array kRequestFunctions = {
    kolvi_interface_language,
    kolvi_demo_search,
    kolvi_demo_neighbor,
    kolvi_whats_new_state,
    kolvi_onboarding_progress,
    kolvi_onboarding_about_answers,
    kolvi_onboarding_dictionaries_gate,
    kolvi_onboarding_preselected_languages,
    kolvi_tryout_readiness,
    kolvi_tryout_exit_choice,
    kolvi_download_resource_kind,
    kolvi_download_state_active,
    kolvi_download_state_offers_retry,
    kolvi_download_eta,
    kolvi_downloads_worth_checking,
    kolvi_model_update_decision,
    kolvi_model_update_answer,
    kolvi_network_endpoint,
    kolvi_network_policy,
    kolvi_network_admission,
    kolvi_network_outcome,
    kolvi_sign_up_outcome,
    kolvi_account_entry_step,
    kolvi_refusal_fields,
    kolvi_account_editing,
    kolvi_google_attempt,
    kolvi_update_check,
    kolvi_update_feed_verify,
    kolvi_semantic_version,
    kolvi_uninstall_action,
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
