#include "translation/TranslationFailureMessage.h"

namespace zandurex {

TranslationFailureMessage TranslationFailureMessage::lookup(TranslationFailureReason, const Direction&, bool, bool,
                                                            bool) {
  return {};
}

}  // namespace zandurex
