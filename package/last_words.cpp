/*
 * Saves the lines a printer still owes when a signal ends the run, and says so on standard error.
 * KeepOwedLinesAtASignal puts the report and the command's name in globals and registers
 * SayWhatIsOwed, which takes a snapshot, tries to keep its bytes in a file and builds the message
 * in a fixed buffer.
 */
#include "package/last_words.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/file_printer/unprinted_file.h"
#include "screen/terminal/terminal_signals.h"

namespace kesp {
namespace {

// Read by the signal handler: set before it is installed, or while the
// signals it handles are held back.
const OwedReport* owedAtASignal = nullptr;
char commandName[64] = {};

// A line built in place, with async-signal-safe steps only.
class Line {
 public:
  Line& Text(std::string_view text) {
    // Text that does not fit is cut: with 500 of the 512 bytes used, a text of 20 adds 12.
    const std::size_t length = std::min(text.size(), sizeof bytes_ - used_);
    std::memcpy(bytes_ + used_, text.data(), length);
    used_ += length;
    return *this;
  }
  Line& Number(std::size_t number) {
    char digits[24];
    std::size_t count = 0;
    // Digits come lowest first and are copied out backwards: 120 is stored as 0, 2, 1. Testing at
    // the end gives 0 its one digit.
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    while (count > 0 && used_ < sizeof bytes_) bytes_[used_++] = digits[--count];
    return *this;
  }
  void WriteTo(int fd) const { WriteAll(fd, {bytes_, used_}); }

  static void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd, bytes.data(), bytes.size());
      // A short write goes on with the rest; an error or a count of zero gives up.
      if (written <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

 private:
  char bytes_[512];
  std::size_t used_ = 0;
};

void SayWhatIsOwed(int signal) {
  if (owedAtASignal == nullptr) return;
  const OwedReport::Snapshot owed = owedAtASignal->Now();
  if (owed.lines == 0) return;
  // Keeping comes before the message, whose words depend on whether it worked.
  const bool kept = KeepUnprinted(owed.bytes) == 0;
  Line line;
  line.Text(commandName).Text(": the printer did not take the last ").Number(owed.lines);
  line.Text(owed.lines == 1 ? " line" : " lines").Text(" (the run was ended by signal ").Number(static_cast<std::size_t>(signal));
  line.Text(kept ? "); they are kept in " : "); they could not be kept in ").Text(kUnprintedFileName);
  line.Text(kept ? "\n" : ", so here they are:\n");
  line.WriteTo(STDERR_FILENO);
  if (!kept) Line::WriteAll(STDERR_FILENO, owed.bytes);
}

}  // namespace

void KeepOwedLinesAtASignal(const Printer* printer, std::string_view name) {
  // Unregistered while the globals change, so that a signal in between cannot pair one printer's
  // lines with a half-copied name.
  terminal_signals::SetLastWords(nullptr);
  owedAtASignal = printer != nullptr ? printer->Owed() : nullptr;
  const std::size_t length = std::min(name.size(), sizeof commandName - 1);
  std::memcpy(commandName, name.data(), length);
  commandName[length] = '\0';
  terminal_signals::SetLastWords(owedAtASignal != nullptr ? SayWhatIsOwed : nullptr);
}

}  // namespace kesp
