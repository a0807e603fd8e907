// LeakSanitizer asks for these by name, in the builds that have it.

/// The graphics driver and the desktop's message bus keep a few blocks of their own to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\nleak:libdbus\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
