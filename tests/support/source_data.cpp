/*
 * Resolves data file names against the folder in KESP_DATA, or data when unset.
 */
#include "tests/support/source_data.h"

#include <cstdlib>

namespace kesp::test {

std::filesystem::path SourceDataFile(std::string_view name) {
  const char* data = std::getenv("KESP_DATA");
  return std::filesystem::path(data != nullptr ? data : "data") / name;
}

}  // namespace kesp::test
