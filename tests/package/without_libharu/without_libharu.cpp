// Preloaded into a run (LD_PRELOAD), it makes the system look as if libharu
// were not installed: opening any library named libhpdf... opens one that is
// not there, so that dlopen fails and dlerror says why as it would; every
// other library opens as usual.
#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* file, int mode) {
  using Open = void* (*)(const char*, int);
  static const Open open = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "dlopen"));
  const bool libharu = file != nullptr && std::strstr(file, "libhpdf") != nullptr;
  return open(libharu ? "libhpdf-not-installed.so" : file, mode);
}
