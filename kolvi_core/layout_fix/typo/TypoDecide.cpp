#include "layout_fix/typo/TypoDecide.h"

#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/TypoChoice.h"
#include "layout_fix/typo/TypoScorer.h"
#include "layout_fix/typo/TypoScreen.h"

namespace kolvi::layout_fix::typo {

Json decide(const TypoRequest& request, const Layouts& layouts, TuningFunction tuning) {
  auto outcome = typo_screen::screen(request, layouts, tuning);
  if (auto* answer = std::get_if<Json>(&outcome)) return std::move(*answer);
  if (const auto* keep = std::get_if<typo_screen::KeepReason>(&outcome)) {
    return typo_screen::keep(request.explain, keep->text);
  }
  const auto& s = std::get<typo_screen::Screened>(outcome);
  const typo_choice::TypedWord typed{s.letters, s.positions, s.capitalised};
  const auto guesses = first_guesses(request, s.tuning.max_guesses);
  const auto known = request.known.value_or(std::vector<std::string>{});
  auto choice = typo_choice::choose_why(typed, guesses, known, *s.layout, s.tuning);
  if (const auto* chosen = std::get_if<typo_choice::Choice>(&choice)) {
    return s.replacement(text::utf32(chosen->word), chosen->alternatives);
  }
  if (!request.explain) return typo_screen::keep(false, {});
  return typo_screen::keep(true, "выбор: " + std::get<std::string>(choice) + "; " +
                                     typo_choice::explain_sources(typed, guesses, known, *s.layout, s.tuning));
}

Json typo(const Json& value) {
  const auto request = TypoRequest::read(value);
  const auto positions = geometry::positions_from(&request.key_positions);
  const auto layouts = load_layouts(request.layouts, positions, true);
  if (request.bold) return decide(request, layouts, bold);
  const Layout* active = find_layout(layouts, request.active);
  if (active != nullptr && is_layout_language(active->language) && request.scorer) {
    if (const auto profile = typo_scorer::profile_named(*request.scorer)) {
      return typo_scorer::scored(request, layouts, *profile);
    }
  }
  return decide(request, layouts, tuning);
}

}  // namespace kolvi::layout_fix::typo
