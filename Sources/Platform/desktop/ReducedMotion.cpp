#include "desktop/ReducedMotion.h"

#include <gio/gio.h>

namespace zandurex {

bool desktopReducesMotion() {
  constexpr const char* kSchema = "org.gnome.desktop.interface";
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) return false;
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
  if (schema == nullptr) return false;
  const bool known = g_settings_schema_has_key(schema, "enable-animations");
  g_settings_schema_unref(schema);
  if (!known) return false;
  GSettings* settings = g_settings_new(kSchema);
  const bool animates = g_settings_get_boolean(settings, "enable-animations");
  g_object_unref(settings);
  return !animates;
}

}  // namespace zandurex
