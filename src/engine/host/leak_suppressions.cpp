// Read by LeakSanitizer, in the builds that have it: what system libraries keep until the process ends.
// Nothing of our own belongs here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
