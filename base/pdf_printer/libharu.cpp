#include "base/pdf_printer/libharu.h"

#include <dlfcn.h>

#include <string>

#include "base/run_time_error.h"

namespace kesp::pdf {
namespace {

RunTimeError CannotLoad(const std::string& what) {
  return RunTimeError(error_number::kDeviceFault, "cannot load libharu (" KESP_LIBHARU_NAME "): " + what);
}

Libharu Load() {
  void* library = ::dlopen(KESP_LIBHARU_NAME, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw CannotLoad(::dlerror());
  Libharu functions{};
#define KESP_LIBHARU_LOAD(name)                                                                 \
  functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(library, "HPDF_" #name)); \
  if (functions.name == nullptr) throw CannotLoad("no HPDF_" #name);
  KESP_LIBHARU_FUNCTIONS(KESP_LIBHARU_LOAD)
#undef KESP_LIBHARU_LOAD
  return functions;  // the library stays loaded for the rest of the run
}

}  // namespace

const Libharu& Haru() {
  static const Libharu functions = Load();  // an exception leaves it to be loaded next time
  return functions;
}

}  // namespace kesp::pdf
