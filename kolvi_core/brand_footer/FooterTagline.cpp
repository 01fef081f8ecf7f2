#include "brand_footer/FooterTagline.h"

#include "json/Fields.h"

namespace kolvi::brand_footer {

Json tagline(const Json& request) {
  const Json& object = json::require_object(request);
  const double available = json::require_number(object, "availableWidth");
  const double lockup = json::require_number(object, "expandedLockupWidth");
  const double ownerLink = json::require_number(object, "ownerLinkWidth");
  const double padding = json::require_number(object, "padding");
  return Json{{"isExpanded", (lockup + ownerLink) + padding <= available}};
}

}  // namespace kolvi::brand_footer
