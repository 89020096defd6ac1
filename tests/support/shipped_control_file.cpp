/*
 * Builds the control file as one string, its colour record at offset 8 * kRecordLength, and writes
 * that through WriteFile.
 */
#include "tests/support/shipped_control_file.h"

#include "base/control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

std::string ShippedControlFile() {
  return std::string(8 * kRecordLength, ' ') + MakeControlRecord(MonitorType::Colour);
}

void WriteShippedControlFile() { WriteFile(kControlFileName, ShippedControlFile()); }

}  // namespace kesp::test
