#pragma once
// Printer output fed to a command's standard input, for example a spooler.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/descriptor_printer.h"

namespace kesp {

class CommandDestination final : public PrinterDestination {
 public:
  // `command` is split on blanks into the program and its arguments, with no
  // shell, quoting or expansion. A finished command is waited for at most
  // `exitWait` when its pipe is closed, then left to end on its own.
  CommandDestination(std::string_view command, std::chrono::milliseconds exitWait);
  int Open() override;
  void Closed() override;

 private:
  std::vector<std::string> words_;
  std::chrono::milliseconds exitWait_;
  pid_t child_ = -1;
};

// The printer for a command; `timeout` bounds both the wait for it to take a
// line and the wait for it to end when the printer is done.
std::unique_ptr<Printer> CommandPrinter(std::string_view command,
                                        std::chrono::milliseconds timeout = kPrinterTimeout);

}  // namespace kesp
