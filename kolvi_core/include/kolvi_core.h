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

/* ---- Network endpoints ------------------------------------------------- */

/* The endpoint of one named network request.
 * Request: {"what": request name (required, exact)}.
 * Answer:  {"host": bare host name, "method": "GET"|"POST"|"PATCH",
 *           "path": relative path, "{…}" placeholders left in,
 *           "purpose": purpose name}.
 * NULL when "what" is missing, not a string or not a request name. */
KOLVI_API char *kolvi_network_endpoint(const char *request);

/* Constant: {"endpoints": [every request name in table order]}. */
KOLVI_API char *kolvi_network_endpoints(void);

/* ---- Network policy ---------------------------------------------------- */

/* How requests of one purpose are sent.
 * Request: {"purpose": purpose name (required, exact; "registry" included)}.
 * Answer:  {"authorization": bool, "cache": bool, "cookies": bool,
 *           "origin": "https://" + web-site host, or null,
 *           "requestTimeoutSeconds": int, "resourceTimeoutSeconds": int}.
 * NULL when "purpose" is missing, not a string or unknown. */
KOLVI_API char *kolvi_network_policy(const char *request);

/* Constant: {"purposes": ["account","usage","usageSignedIn","report","hunt",
 *            "catalog","model","version"]}. */
KOLVI_API char *kolvi_network_purposes(void);

/* Whether the user's consents let a request of a purpose go out.
 * Request: {"purpose": text (required), "statisticsConsent": bool or null,
 *           "reportConsent": bool or null}; only true grants a consent.
 * Answer:  {"allowed": bool, "reason": "allowed"|"noStatisticsConsent"|
 *           "noReportConsent"|"unknownPurpose"}.
 * NULL when "purpose" is missing or not a string, or a consent is neither a
 * boolean nor null. */
KOLVI_API char *kolvi_network_admission(const char *request);

/* What an account service answer means.
 * Request: {"status": integer 0…65535 (required), "code": refusal code or null}.
 * Answer:  {"outcome": "success"|"invalidCredentials"|"emailNotVerified"|
 *           "accountLinkPending"|"rateLimited"|"unavailable"}.
 * NULL when "status" is missing, not an integer or out of range, or "code" is
 * neither a string nor null. */
KOLVI_API char *kolvi_network_outcome(const char *request);

/* What a sign-up answer means. Request and NULL as kolvi_network_outcome.
 * Answer:  {"outcome": "success"|"emailTaken"|"weakPassword"|"badEmail"|
 *           "tooManyAttempts"|"badProof"|"unavailable"}. */
KOLVI_API char *kolvi_sign_up_outcome(const char *request);

/* What the entry form does after a sign-in or registration.
 * Request: {"step": "signIn"|"register" (required), "outcome": text (required)}.
 * Answer:  {"next": "done"|"tryRegister"|"fail" after "signIn";
 *           "createdAccount", "invalidCredentials" or the outcome itself after
 *           "register"}.
 * NULL when a key is missing or not a string, or "step" is another text. */
KOLVI_API char *kolvi_account_entry_step(const char *request);

/* Where a service's error body holds the refusal code.
 * Request: {"request": request name (required; any text)}.
 * Answer:  {"fields": ["error"] for "signUp", else ["code","message"]}.
 * NULL when "request" is missing or not a string. */
KOLVI_API char *kolvi_refusal_fields(const char *request);

/* ---- Account editing --------------------------------------------------- */

/* Checks account forms and reads the account service's answers.
 * Request: {"action": …} with the action's fields (all required):
 *   "message":  {"error": refusal name}      → {"key": localisation key}
 *   "name":     {"value": text}              → {"name": trimmed text}
 *   "password": {"current", "new", "confirmation": texts} → {"valid": true}
 *   "response": {"endpoint": "updateUser"|"profileSurvey"|"changePassword"|
 *                "emailPreferencesGet"|"emailPreferencesSet",
 *                "status": integer ≥ 0, "body": any JSON (may be missing)}
 *               → {"valid": true} | {"identity": {"email", "name"}} |
 *                 {"news": bool}
 * Refusals of the input or the service: {"error": "emptyName"|
 *   "currentPasswordRequired"|"passwordLength"|"passwordMismatch"|
 *   "invalidCurrentPassword"|"passwordUnavailable"|"sessionExpired"|
 *   "rateLimited"|"unavailable"}.
 * NULL when "action" is unknown, a required key is missing or not a string,
 * "message" names an unknown refusal, or "response" has another endpoint or
 * "status" is not a non-negative integer. */
KOLVI_API char *kolvi_account_editing(const char *request);

/* The secret of a browser sign-in attempt.
 * Request: {"bytes": [32 integers 0…255 from a secure random source]}.
 * Answer:  {"secret": 64 lower-case hex digits of the bytes,
 *           "secretHash": SHA-256 of the secret's text, 64 lower-case hex}.
 * The answer holds a secret: the caller keeps it out of logs and storage.
 * NULL when "bytes" is not an array of exactly 32 integers 0…255. */
KOLVI_API char *kolvi_google_attempt(const char *request);

/* ---- Update feed ------------------------------------------------------- */

/* Whether the version published on the server is newer.
 * Request: {"currentVersion": text, "serverVersion": text or null}.
 * Answer:  {"result": "failed"|"updateAvailable"|"upToDate",
 *           "version": server text, only with "updateAvailable"}.
 * NULL when "serverVersion" is neither a string nor null. */
KOLVI_API char *kolvi_update_check(const char *request);

/* Verifies a signed update-feed entry (Ed25519 over its canonical text).
 * Request: {"feed": {"version", "channel", "address", "size", "sha256",
 *           "expiresAt", "signature"} (required object),
 *           "publicKeys": [64 hex digits…] (required array),
 *           "currentVersion": text (required), "now": seconds since 1970 or
 *           an ISO 8601 date-time text with zone (required)}.
 * Answer:  {"ok": true, "version": the entry's version} or
 *          {"ok": false, "reason": "malformed"|"badSignature"|"expired"|
 *           "notNewer"}; expiry and version are judged only after the
 *           signature holds.
 * NULL when a required key is missing or of the wrong JSON type. */
KOLVI_API char *kolvi_update_feed_verify(const char *request);

/* Shows a version and compares it with another.
 * Request: {"version": text (required), "other": text or null}.
 * Answer:  {"isVersion": false} when "version" is no version, else
 *          {"isVersion": true, "displayString": "v 1.2.0",
 *           "isNewerThanOther": bool or null, "isSameAsOther": bool or null}
 *          (null when "other" is missing, null or no version).
 * NULL when "version" is missing or not a string, or "version" is a version
 * and "other" is neither a string nor null. */
KOLVI_API char *kolvi_semantic_version(const char *request);

/* ---- Uninstall --------------------------------------------------------- */

/* Constant: {"kinds": [{"action": "remove"|"keep"|"ask", "kind": name,
 *            "why": reason text}…]}, ten kinds in a fixed order. */
KOLVI_API char *kolvi_uninstall_kinds(void);

/* What uninstalling does with one kind of stored data.
 * Request: {"kind": kind name (required, exact)}.
 * Answer:  {"action": "remove"|"keep"|"ask"}.
 * NULL when "kind" is missing, not a string or not one of the ten kinds. */
KOLVI_API char *kolvi_uninstall_action(const char *request);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
