#pragma once
// Addresses of the web pages the system sends its user to, by page name.
#include "json/Json.h"

namespace kolvi::site_pages {

// ["signUp", "forgotPassword", "owner"]
Json names();

// {"url": address} for the request's page "name"; refuses an unknown name.
Json page(const Json& request);

}  // namespace kolvi::site_pages
