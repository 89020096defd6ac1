/*
 * Turns the KESP_PRINTER setting into a Printer and tells beforehand why it could not work.
 * ConfiguredPrinter reads the setting and leaves the choice to PrinterFor, which goes by the form
 * of the value. PrinterSettingFault repeats the tests for a command and a PDF path, so a change to
 * either form has to be made in both.
 */
#include "package/terminal/configured_printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "base/command_printer/command_printer.h"
#include "base/command_printer/print_command.h"
#include "screen/escaped_text.h"
#if KESP_PDF
#include "base/pdf_printer/pdf_printer.h"
#endif

namespace kesp {
namespace {

std::string_view Setting(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one look the same to callers.
  return value != nullptr ? value : "";
}

bool IsExecutableFile(const std::string& path) {
  struct stat found {};
  // stat follows links, so a link to a program counts; a folder is ruled out because its execute
  // permission only means it may be searched.
  return ::stat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Whether `name` starts a program: a path as it stands, a bare name as the
// command's start looks it up on PATH (an empty entry is the current folder).
bool Executable(const std::string& name) {
  if (name.find('/') != std::string::npos) return IsExecutableFile(name);
  std::string_view path = Setting("PATH");
  // With PATH "/bin::/opt" this tries /bin, the current folder and /opt in turn. An unset PATH
  // acts as one empty entry.
  for (;;) {
    const std::size_t end = path.find(':');
    const std::string folder(path.substr(0, end));
    if (IsExecutableFile((folder.empty() ? "." : folder) + "/" + name)) return true;
    if (end == std::string_view::npos) return false;
    path.remove_prefix(end + 1);
  }
}

}  // namespace

std::unique_ptr<Printer> PrinterFor(std::string_view setting, std::chrono::milliseconds timeout) {
  if (setting.empty()) return std::make_unique<FilePrinter>(kDefaultPrinterFile, PrinterPath::Default, timeout);
  // Tested before the PDF ending, so a command whose last argument ends in ".pdf" is still a
  // command.
  if (setting.front() == '|') return std::make_unique<CommandPrinter>(setting.substr(1), timeout);
#if KESP_PDF
  if (pdf::IsPdfPath(setting)) return pdf::ConfiguredPdfPrinter(std::string(setting));
#endif
  return std::make_unique<FilePrinter>(std::string(setting), PrinterPath::Named, timeout);
}

std::unique_ptr<Printer> ConfiguredPrinter(bool loopingTour) {
  const std::string_view setting = Setting("KESP_PRINTER");
  // A printer that is set wins even for a looping tour.
  if (setting.empty() && loopingTour) return std::make_unique<FilePrinter>(kTourPrinterFile, PrinterPath::Fresh, kPrinterTimeout);
  return PrinterFor(setting, kPrinterTimeout);
}

std::string PrinterSettingFault() {
  const std::string_view printer = Setting("KESP_PRINTER");
  if (printer.starts_with('|')) {
    const std::vector<std::string> words = CommandWords(printer.substr(1));
    const std::string setting = "KESP_PRINTER=\"" + Escaped(printer) + '"';
    if (words.empty()) return setting + " names no command";
    // Only the first word is looked up; the command's arguments are not checked.
    if (!Executable(words[0])) {
      const bool path = words[0].find('/') != std::string::npos;
      return setting + ": " + Escaped(words[0]) + (path ? " is not an executable file" : " is no executable file on PATH");
    }
  }
#if KESP_PDF
  if (pdf::IsPdfPath(printer)) return pdf::PaperSettingFault();
#endif
  // A plain file path is not checked here.
  return {};
}

}  // namespace kesp
