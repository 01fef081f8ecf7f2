// ONNX Runtime's bundled cpuinfo allocates its CPU tables once per process and
// never frees them, by design; LeakSanitizer would report them at exit from
// every test that loads a model. Only LeakSanitizer builds read this hook; it
// lives in the test binary (not in CTest's environment) so that running the
// binary by hand is just as clean.
extern "C" const char* __lsan_default_suppressions() { return "leak:cpuinfo_x86_linux_init\n"; }
