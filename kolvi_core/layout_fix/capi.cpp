#include "ffi/CString.h"
#include "kolvi_core.h"
#include "layout_fix/abbreviation/Abbreviation.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/inside_word/InsideWord.h"
#include "layout_fix/judge/LayoutJudge.h"
#include "layout_fix/key_classes/KeyClasses.h"
#include "layout_fix/lexicon/Lexicon.h"
#include "layout_fix/other_switcher/OtherSwitcher.h"
#include "layout_fix/partner_layout/PartnerLayout.h"
#include "layout_fix/template_search/TemplateSearch.h"
#include "layout_fix/transformations/Transformations.h"
#include "layout_fix/word/Candidates.h"
#include "layout_fix/word/Decide.h"

using namespace kolvi;
using namespace kolvi::layout_fix;

extern "C" char* kolvi_layout_fix_convert(const char* request) {
  return ffi::answer_request(request, convert::convert);
}

extern "C" char* kolvi_layout_fix_partner_layout(const char* request) {
  return ffi::answer_request(request, partner_layout::partner_layout);
}

extern "C" char* kolvi_layout_fix_key_classes(const char* request) {
  return ffi::answer_request(request, key_classes);
}

extern "C" bool kolvi_layout_fix_lexicon_load(const char* language, const unsigned char* data, size_t length) {
  try {
    return lexicon::load(language, data, length);
  } catch (...) {
    return false;
  }
}

extern "C" char* kolvi_layout_fix_abbreviation_check(const char* request) {
  return ffi::answer_request(request, abbreviation::check);
}

extern "C" char* kolvi_layout_fix_abbreviation_lists(const char* request) {
  return ffi::answer_request(request, [](const Json&) { return abbreviation::lists(); });
}

extern "C" char* kolvi_layout_fix_candidates(const char* request) {
  return ffi::answer_request(request, word::candidates);
}

extern "C" char* kolvi_layout_fix_decide(const char* request) {
  return ffi::answer_request(request, word::decide);
}

extern "C" char* kolvi_layout_fix_inside_word(const char* request) {
  return ffi::answer_request(request, inside_word::inside_word);
}

extern "C" char* kolvi_layout_fix_template_search(const char* request) {
  return ffi::answer_request(request, template_search::search);
}

extern "C" char* kolvi_layout_fix_transformation_check(const char* request) {
  return ffi::answer_request(request, transformations::check);
}

extern "C" char* kolvi_layout_fix_other_switcher_match(const char* request) {
  return ffi::answer_request(request, other_switcher::match);
}

extern "C" char* kolvi_layout_judge_question(const char* request) {
  return ffi::answer_request(request, judge::layout_judge_question);
}

extern "C" char* kolvi_layout_judge_parse(const char* request) {
  return ffi::answer_request(request, judge::layout_judge_parse);
}
