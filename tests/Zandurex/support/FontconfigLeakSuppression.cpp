// fontconfig, which Qt loads to lay out text even on the offscreen platform,
// keeps a few small caches for the life of the process by design;
// LeakSanitizer would report them at exit. Only LeakSanitizer builds read
// this hook, and it lives in the test binary so that a run by hand is clean.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
