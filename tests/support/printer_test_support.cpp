#include "tests/support/printer_test_support.h"

#include <filesystem>
#include <vector>

#include "base/file_printer/file_printer.h"
#include "base/posix_files/posix_files.h"
#include "framework/program.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

std::string HandlerMessage(const Console& console) {
  const std::string row = RowText(console, 23, 3, 77);
  const std::string end = "When Ready";
  const std::size_t at = row.find(end);
  // Cuts off whatever follows the message on the row; a row without the ending gives an empty
  // string.
  return at == std::string::npos ? "" : row.substr(0, at + end.size());
}

bool PrintReport(Printer& printer, const Request& report, const std::function<void(const Console&)>& onWait,
                 std::initializer_list<Key> keys) {
  WriteShippedControlFile();
  WatchedBackend backend;
  backend.onWait = onWait;
  backend.Script({keys::Enter, Key::Char('p')});
  backend.Script(keys);
  Console console(backend);
  std::vector<Arrival> handBacks;
  const ProgramRegistry registry = WithShellStandIn(handBacks);
  PosixFiles files;
  Machine machine{console, printer, files, registry, {}};
  machine.chain.RequestCode = std::string(report.code);
  try {
    ContinuePackage(machine, report.program);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

std::string ReportBytes(const Request& report) {
  FilePrinter printer("reference.txt", PrinterPath::Named, std::chrono::seconds(5));
  // The empty callback is allowed because WatchedBackend tests onWait before calling it.
  PrintReport(printer, report, {});
  const std::string bytes = ReadFile("reference.txt");
  // Removed so that the caller's folder does not keep the reference copy.
  std::filesystem::remove("reference.txt");
  return bytes;
}

void WriteScript(const std::string& name, const std::string& body) {
  WriteFile(name, "#!/bin/sh\n" + body + "\n");
  // This replaces the whole permission set, leaving read, write and execute for the owner alone.
  std::filesystem::permissions(name, std::filesystem::perms::owner_all);
}

}  // namespace kesp::test
