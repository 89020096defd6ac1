#pragma once
// Opening the file, device or FIFO that a file printer appends to.
#include <chrono>
#include <string>

#include "base/printer_failure.h"

namespace kesp {

enum class PrinterPath {
  Default,  // the file of that name in the current directory: a regular file only, never through a link
  Fresh,    // the same, emptied when it is first opened, so that it holds what one printer printed
  Named,    // a path the user named: followed, links included; a file, a character device or a FIFO
};

struct OpenedPrinterFile {
  enum class Kind { File, Device, Fifo };
  int fd = -1;  // open for non-blocking appends
  Kind kind = Kind::File;
};

// Opens `path`, making a missing file, and checks what it opened on the
// descriptor. A FIFO waits up to `timeout` for a reader, then fails with a
// device timeout (24); anything else that keeps it from opening (a
// directory, permission, a missing folder, a port with no printer) is a
// device fault (25) for the user to put right and retry. Each is a
// DestinationFault.
OpenedPrinterFile OpenPrinterFile(const std::string& path, PrinterPath kind, std::chrono::milliseconds timeout);

// Where `path` is, for the line that says where the printouts went: an
// absolute path as it stands, a relative one with the current folder
// ("PRINTOUT.TXT in /home/user/.local/share/kesp"), control characters escaped.
std::string PrinterPlace(const std::string& path);

// "5000 ms", for a reason that names a time-out.
inline std::string Milliseconds(std::chrono::milliseconds time) { return std::to_string(time.count()) + " ms"; }

// The names of the printer of `path`: "to reports.txt in /home/user" for
// where the printouts went, "printer reports.txt in /home/user" for a line
// about its failures.
PrinterNames FilePrinterNames(const std::string& path);

}  // namespace kesp
