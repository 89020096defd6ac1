#include "base/pdf_printer/libharu.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "base/printer_failure.h"

namespace kesp::pdf {
namespace {

// Why libharu could not be loaded, said once it is known and never changed
// after, so that a signal handler may read it.
char missing[1024] = {};
std::atomic<bool> missingKnown{false};

// Where the library comes from, for the user to install it.
constexpr const char* kInstall = sizeof(KESP_LIBHARU_PACKAGE) > 1 ? "install the package " KESP_LIBHARU_PACKAGE
                                                                  : "install libharu";

DestinationFault CannotLoad(const std::string& why) {
  if (!missingKnown.load()) {
    const std::string said = "the PDF printer needs libharu, which could not be loaded (" + why + "): " + kInstall;
    std::memcpy(missing, said.data(), std::min(said.size(), sizeof missing - 1));
    missingKnown.store(true);
  }
  return DestinationFault(error_number::kDeviceFault, "libharu could not be loaded");
}

Libharu Load() {
  void* library = ::dlopen(KESP_LIBHARU_NAME, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = ::dlerror();
    throw CannotLoad(why != nullptr ? why : KESP_LIBHARU_NAME " is not there");
  }
  Libharu functions{};
#define KESP_LIBHARU_LOAD(name)                                                                 \
  functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(library, "HPDF_" #name)); \
  if (functions.name == nullptr) throw CannotLoad("no HPDF_" #name);
  KESP_LIBHARU_FUNCTIONS(KESP_LIBHARU_LOAD)
#undef KESP_LIBHARU_LOAD
  return functions;  // the library stays loaded for the rest of the run
}

}  // namespace

std::string_view LibharuMissing() noexcept { return missingKnown.load() ? std::string_view(missing) : std::string_view(); }

const Libharu& Haru() {
  static const Libharu functions = Load();  // an exception leaves it to be loaded next time
  return functions;
}

}  // namespace kesp::pdf
