// libatspi keeps its bus connection and the calls it left pending on it for
// the life of the process by design; LeakSanitizer would report them at
// exit. Only LeakSanitizer builds read this hook, and it lives in the test
// binary so that a run by hand is clean.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libatspi.so\n"; }
