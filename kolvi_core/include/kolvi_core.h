/*
 * libkolvi_core: the rules, text rules, settings codecs, prompts and tables of
 * Zandurex behind a JSON-over-C interface.
 *
 * Threading: every function may be called from any thread, also concurrently;
 * it runs synchronously on the caller's thread, starts no thread, logs nothing
 * and touches no file. Shared registries are guarded by their own locks.
 *
 * Request functions take one NUL-terminated UTF-8 JSON text (owned by the
 * caller, read during the call only) and return a new NUL-terminated UTF-8 JSON
 * answer, or NULL when the request itself is refused (NULL pointer, not UTF-8,
 * not JSON, nested deeper than 127 levels, or a field the function refuses).
 * Refusals of the domain travel inside the answer. Answers are compact, object
 * members sorted by their key bytes; a non-finite number is written as null.
 * Constant functions take nothing and never answer NULL.
 *
 * Every non-NULL answer is released exactly once with kolvi_string_free.
 */
#ifndef KOLVI_CORE_H
#define KOLVI_CORE_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(KOLVI_CORE_BUILDING)
#define KOLVI_API __attribute__((visibility("default")))
#else
#define KOLVI_API
#endif

/* Releases an answer of this library. NULL is accepted and ignored. Never pass
 * an answer to free(3) or release it twice. */
KOLVI_API void kolvi_string_free(char *answer);

/* ---- Interface language ------------------------------------------------ */

/* Picks the interface language.
 * Request: {"preferred": [tag…] (optional; anything but an array of strings
 *           counts as empty), "chosen": tag or null, "platform": text or null}.
 * Answer:  {"language": "uk"|"en"|"ru"|"de"|"es"|"fr"|"it"}.
 * NULL when "chosen" or "platform" has another type than string or null. */
KOLVI_API char *kolvi_interface_language(const char *request);

/* Constant: {"fallback": "en", "languages": ["uk","en","ru","de","es","fr","it"]}. */
KOLVI_API char *kolvi_interface_languages(void);

/* ---- Status menu -------------------------------------------------------- */

/* The rows of the menu-bar menu.
 * Request: {"hasPermissionsWarning", "hasHotkeyWarning", "hasReportWindow",
 *           "hasFeatureRequestWindow", "hasKeyboardReport", "hasAutoKeyboard",
 *           "hasKeyboardTemplates", "hasDemo", "hasFirstDictationHint",
 *           "hasReports": boolean or null each (absent/null false),
 *           "hunt": {"points": int64, "threshold": int64 (not positive: 100),
 *                    "unread": uint64, "signedIn": bool} or null; read only
 *           when "hasReports" is true}.
 * Answer:  {"roles": [role…], "hunt": {"group": true, "labels": {role:
 *           {"args": {…}, "key": key}}}; "hunt" only when "hasReports"}.
 * NULL when the request is no object, a flag is not a boolean or null, or
 * (with "hasReports") "hunt" or one of its fields has the wrong type. */
KOLVI_API char *kolvi_menu_roles(const char *request);

/* Constant: {"base": [the 17 base roles], "labelKeys": {role: label key}}. */
KOLVI_API char *kolvi_menu_lists(void);

/* ---- Settings sections --------------------------------------------------- */

/* The settings sidebar. The request must be JSON; its content is not read.
 * Answer: {"fallback": "general", "sections": [{"former": [stored id…],
 *          "group": int, "labelKey": key, "section": name, "stored": id}…]}.
 * NULL only when the request is not JSON. */
KOLVI_API char *kolvi_settings_sections(const char *request);

/* The section of an identifier read back from the preferences, also of
 * earlier versions.
 * Request: {"stored": text}. Answer: {"known": bool, "section": name}; an
 * unknown text gives {"known": false, "section": "general"}.
 * NULL when "stored" is missing or not a string. */
KOLVI_API char *kolvi_settings_section_for_stored(const char *request);

/* ---- Overlay presentation ------------------------------------------------ */

/* Constant: {"floatingOnly": […], "ordinaryDialogs": […],
 *            "presentations": ["floating","ownWindow","trayOnly"],
 *            "surfaces": [the eleven surfaces]}. */
KOLVI_API char *kolvi_overlay_surfaces(void);

/* How each surface is presented.
 * Request: {"canFloatAboveOtherApps", "canShowOrdinaryWindow",
 *           "forceFallback": boolean or null each}.
 * Answer:  {surface: "floating"|"ownWindow"|"trayOnly"} for all eleven.
 * NULL when a key holds anything but a boolean or null. */
KOLVI_API char *kolvi_overlay_presentations(const char *request);

/* ---- Permissions ---------------------------------------------------------- */

/* Constant: {"actions": [...], "permissions": ["microphone",
 *            "speechRecognition","audioCapture","accessibility","inputMonitoring"]}. */
KOLVI_API char *kolvi_permission_action_constants(void);

/* What granting a permission takes.
 * Request: {"permission": one of the five, "status": text ("granted",
 *           "denied", "notDetermined", "unknown" or any other),
 *           "promptedThisSession": bool (anything else reads as false)}.
 * Answer:  {"action": "showSystemDialog"|"openSystemSettings"|"doNothing"}.
 * NULL when "permission" is not one of the five or "status" is no string. */
KOLVI_API char *kolvi_permission_action(const char *request);

/* The state a permission row shows.
 * Request: {"status": text, "secondsSinceReturn": number}.
 * Answer:  {"state": "notAsked"|"granted"|"denied"|"needsRestart"}.
 * NULL when "status" is no string or "secondsSinceReturn" no number. */
KOLVI_API char *kolvi_permission_row_state(const char *request);

/* ---- Recognition failure -------------------------------------------------- */

/* The message the dictation panel shows when recognition fails.
 * Request: {"reason": "loadFailed"|"cancelled"}.
 * Answer:  {"messageKey": key or null (nothing is shown)}.
 * NULL for any other reason. */
KOLVI_API char *kolvi_recognition_failure(const char *request);

/* Constant: {"reasons": ["loadFailed","cancelled"]}. */
KOLVI_API char *kolvi_recognition_failure_reasons(void);

/* ---- Service health ------------------------------------------------------- */

/* A pillar state is {"pausedUntil": number|null, "step": uint 0..3,
 * "lastFailureAt": number|null, "successfulSubjects": [text…],
 * "lastRefusalSubject": text|null, "lastRefusalAt": number|null}; times are
 * seconds on the caller's clock. A state that is absent or no object reads as
 * fresh; a mistyped key gives NULL. */

/* Constant: {"ladder": [120.0,300.0,1500.0], "outcomes": [...],
 *            "patternTwoWindow": 10.0, "quietReset": 600.0}. */
KOLVI_API char *kolvi_service_health_constants(void);

/* Request: {"state": pillar state, "at": number}.
 * Answer:  {"kind": "go"} or {"kind": "paused", "until": number}.
 * NULL when "at" is no number or the state is mistyped. */
KOLVI_API char *kolvi_service_health_permission(const char *request);

/* Records the outcome of one call of the service.
 * Request: {"outcome": "ok"|"missing"|"notForThisMac"|"permanentlyRefused"|
 *           "crashed"|"timedOut"|"refused", "subject": text or null,
 *           "at": number, "state": pillar state}.
 * Answer:  {"permission": permission at "at", "state": updated pillar state}.
 * NULL for an unknown outcome, a non-string subject, a missing "at" or a
 * mistyped state. */
KOLVI_API char *kolvi_service_health_record(const char *request);

/* ---- Model credits -------------------------------------------------------- */

/* Credits are Markdown paragraphs in Russian ("ru"), Ukrainian ("uk") or
 * English (every other "language"). */

/* Every credit of the models in use.
 * Request: {"language": text, "links": {"parakeetConverted": text,
 *           "parakeetModification", "parakeetBuildName",
 *           "parakeetBuildLicense": text or null, "sileroConverted",
 *           "ctcConverted": text (coreml), "sileroSource": text (onnx)},
 *           "engine": "coreml"|"onnx"|null, "manifests": [translation
 *           manifest {"id","license","sourceURL","sourceRevision"}…] or null,
 *           "intelligenceManifests": [object…] or null,
 *           "intelligenceManifest": object or null}.
 * Answer:  [paragraph…], never empty.
 * NULL when a required text is missing, "engine" is unknown, a manifest is
 * malformed or a credited local-model manifest breaks its rules. */
KOLVI_API char *kolvi_attribution_all_credits(const char *request);

/* Request: {"language": text, "manifests": [translation manifest…] or null}.
 * Answer:  the translation credit as one JSON string ("" for none), for the
 *          manifests exactly as given.
 * NULL when "language" is no string or a manifest is malformed. */
KOLVI_API char *kolvi_attribution_translation(const char *request);

/* Request: {"language": text, "manifest": {"displayName": text, "license":
 *           text, "sourceURL": text, "creator", "modification",
 *           "originalURL": text or null}}.
 * Answer:  the local language-model credit as one JSON string.
 * NULL when "manifest" is missing or breaks these types. */
KOLVI_API char *kolvi_attribution_intelligence(const char *request);

/* ---- Credit layout -------------------------------------------------------- */

/* Lays out one credit paragraph.
 * Request: {"markdown": text}.
 * Answer:  {"footnote": text or null, "lines": [{"kind": "plain", "text"} or
 *           {"kind": "labeled", "label", "value"}…], "title": text}.
 * NULL when "markdown" is missing or not a string. */
KOLVI_API char *kolvi_credit_layout(const char *request);

/* ---- Brand footer --------------------------------------------------------- */

/* Request: {"availableWidth", "expandedLockupWidth", "ownerLinkWidth",
 *           "padding": number each}.
 * Answer:  {"isExpanded": lockup + link + padding <= available}.
 * NULL when a width is missing or not a number. */
KOLVI_API char *kolvi_brand_footer_tagline(const char *request);

/* ---- Elapsed time --------------------------------------------------------- */

/* Request: {"seconds": int64 (written without fraction), "shape":
 *           "compact"|"padded"|"timestamp" or null (padded)}.
 * Answer:  {"text": e.g. "1:05", "01:05", "00:01:05"}; negative seconds
 *          show as zero.
 * NULL for a missing or non-integer "seconds" or an unknown shape. */
KOLVI_API char *kolvi_elapsed_text(const char *request);

/* Constant: {"shapes": ["compact","padded","timestamp"]}. */
KOLVI_API char *kolvi_elapsed_shapes(void);

/* ---- Site pages ----------------------------------------------------------- */

/* Constant: ["signUp","forgotPassword","owner"] (a bare array). */
KOLVI_API char *kolvi_site_pages(void);

/* Request: {"name": page name}. Answer: {"url": https address}.
 * NULL for an unknown name (compared byte for byte). */
KOLVI_API char *kolvi_site_page(const char *request);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
