#include "package/terminal/last_words.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/command_printer/descendants.h"
#include "base/decimal_text.h"
#include "base/file_printer/unprinted_file.h"
#include "screen/escaped_text.h"
#include "screen/terminal/terminal_signals.h"

namespace kesp {
namespace {

// Read by the signal handler: set before it is installed, or while the
// signals it handles are held back.
const Printer* printerAtASignal = nullptr;
char commandName[64] = {};

// A line built in place, with async-signal-safe steps only.
class Line {
 public:
  // Control characters other than line ends are escaped, so that nothing
  // said (a path the user named) can send escape sequences to the terminal.
  Line& Text(std::string_view text) {
    for (const char c : text) {
      const ShownByte escaped(c);
      const std::string_view shown = c == '\n' ? std::string_view("\n") : escaped.text();
      if (shown.size() > sizeof bytes_ - used_) break;
      for (const char byte : shown) bytes_[used_++] = byte;
    }
    return *this;
  }
  Line& Count(std::size_t number, std::string_view one, std::string_view many) {
    return Number(number).Text(" ").Text(number == 1 ? one : many);
  }
  Line& Number(std::size_t number) { return Text(DecimalText(number).View()); }
  void WriteTo(int fd) const { WriteAll(fd, {bytes_, used_}); }

  static void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd, bytes.data(), bytes.size());
      if (written <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

 private:
  char bytes_[4608];  // room for a path as long as the system allows, and the words around it
  std::size_t used_ = 0;
};

// What the printer owes, and whether UNPRINTED.TXT took it.
struct KeptLines {
  OwedReport::Snapshot owed;
  bool kept;
};

KeptLines KeepWhatIsOwed(const Printer& printer) {
  const OwedReport* report = printer.Owed();
  const OwedReport::Snapshot owed = report != nullptr ? report->Now() : OwedReport::Snapshot{{}, 0};
  return {owed, owed.lines > 0 && KeepUnprinted(owed.bytes) == 0};
}

void SayWhatIsOwed(const KeptLines& lines, int signal) {
  if (lines.owed.lines == 0) return;
  Line line;
  line.Text(commandName).Text(": the printer did not take the last ").Count(lines.owed.lines, "line", "lines");
  line.Text(" (the run was ended by signal ").Number(static_cast<std::size_t>(signal));
  line.Text(lines.kept ? "); they are kept in " : "); they could not be kept in ").Text(kUnprintedFileName);
  line.Text(lines.kept ? "\n" : ", so here they are:\n");
  line.WriteTo(STDERR_FILENO);
  if (!lines.kept) Line::WriteAll(STDERR_FILENO, lines.owed.bytes);
}

// Each line as it was made, its control characters escaped already.
void SayNotices(const PrinterNotices& notices) {
  const PrinterNotices::Snapshot said = notices.Now();
  for (std::size_t line = 0; line < said.count; ++line) {
    Line().Text(commandName).Text(": ").WriteTo(STDERR_FILENO);
    Line::WriteAll(STDERR_FILENO, said.lines[line]);
    Line::WriteAll(STDERR_FILENO, "\n");
  }
}

// The owed lines are kept and the printer's descendants ended before
// anything is said, which a standard error that nobody reads could hold up.
void SayAtASignal(int signal) {
  if (printerAtASignal == nullptr) return;
  const KeptLines kept = KeepWhatIsOwed(*printerAtASignal);
  EndEveryDescendant();
  if (const PrinterNotices* notices = printerAtASignal->Notices()) SayNotices(*notices);
  SayWhatIsOwed(kept, signal);
  SayWhatBecameOfThePrintouts(commandName, *printerAtASignal);
}

}  // namespace

void SayWhatBecameOfThePrintouts(std::string_view name, const Printer& printer) {
  if (const std::string_view unavailable = printer.Unavailable(); !unavailable.empty()) {
    Line().Text(name).Text(": ").Text(unavailable).Text("\n").WriteTo(STDERR_FILENO);
  }
  const PrintedSoFar printed = printer.Printed();
  if (printed.reports == 0) return;
  Line line;
  line.Text(name).Text(": ").Count(printed.reports, "report", "reports").Text(" printed ").Text(printed.destination);
  if (printed.pages > 0) line.Text(" (").Count(printed.pages, "page", "pages").Text(")");
  line.Text("\n").WriteTo(STDERR_FILENO);
}

void KeepOwedLinesAtASignal(const Printer* printer, std::string_view name) {
  terminal_signals::SetLastWords(nullptr);
  printerAtASignal = printer;
  const std::size_t length = std::min(name.size(), sizeof commandName - 1);
  std::memcpy(commandName, name.data(), length);
  commandName[length] = '\0';
  terminal_signals::SetLastWords(printerAtASignal != nullptr ? SayAtASignal : nullptr);
}

}  // namespace kesp
