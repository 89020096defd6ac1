#pragma once
// The line printer: a line width, lines ended by CR LF, form feeds. Each call
// is one print operation; a failure is a RunTimeError with 24 (timeout),
// 25 (fault), 27 (out of paper) or 57 (I/O error), and the failed call can
// simply be made again once the fault has been cleared.
#include <memory>
#include <string>
#include <string_view>

namespace kesp {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void SetWidth(int columns) = 0;
  virtual void PrintLine(std::string_view text) = 0;  // the text, then CR LF
  virtual void FormFeed() = 0;
};

// The printer that KESP_PRINTER names: a path appends to that file, and a
// path ending in ".pdf" is a PDF document where the build has the PDF
// printer; a value beginning with '|' is a command, started without a shell,
// that receives the output. Unset, output is appended to PRINTOUT.TXT in the
// current directory. Nothing is opened until the first print operation.
std::unique_ptr<Printer> ConfiguredPrinter();

}  // namespace kesp
