#include "tests/support/printer_test_support.h"

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace kesp::test {

void WriteScript(const std::string& name, const std::string& body) {
  WriteFile(name, "#!/bin/sh\n" + body + "\n");
  std::filesystem::permissions(name, std::filesystem::perms::owner_all);
}

}  // namespace kesp::test
