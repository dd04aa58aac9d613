// Read by LeakSanitizer, in the builds that have it: what system libraries keep until the process ends.
// Nothing of our own belongs here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           // libsndfile 1.2.0 (over libvorbis 1.3.7): an Ogg Vorbis file whose headers stop short fails to open, and
           // the open frees its own state without clearing the Vorbis setup in it, about 5.8 KB. No handle comes
           // back, so nothing outside the library can free it. No other caller of ours reaches this function.
           "leak:vorbis_info_init\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
