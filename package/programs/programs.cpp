/*
 * Builds the program registry from base/program_list.def, included twice under different meanings
 * of KESP_PROGRAM: first to declare each factory, then to pair it with its name, so declarations
 * and entries cannot drift apart.
 */
#include "package/programs/programs.h"

#include <memory>
#include <string>

#include "base/program_names.h"

namespace kesp {

// Each program's factory, as its folder declares it.
#define KESP_PROGRAM(name, folder, factory) \
  namespace folder {                        \
  std::unique_ptr<Program> factory(Machine& machine);  \
  }
#include "base/program_list.def"
#undef KESP_PROGRAM

const ProgramRegistry& PackagePrograms() {
  static const ProgramRegistry programs = {
#define KESP_PROGRAM(name, folder, factory) {std::string(programs::name), folder::factory},
#include "base/program_list.def"
#undef KESP_PROGRAM
  };
  return programs;
}

}  // namespace kesp
