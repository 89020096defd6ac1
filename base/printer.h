#pragma once
// The line printer: a line width, lines ended by CR LF, form feeds. Each call
// is one print operation; a failure is a RunTimeError with 24 (timeout),
// 25 (fault) or 27 (out of paper), and the failed call can simply be made
// again once the fault has been cleared. A print job is what a report prints
// up to and including its form feed; a printer may hold a job's lines until
// then. The destinations (files, commands, documents) are platform parts of
// their own.
#include <string>
#include <string_view>
#include <vector>

namespace kesp {

// What a printer has to say once the run is over and the terminal is back:
// lines for standard error, and whether the run failed on its account.
struct PrinterEndReport {
  std::vector<std::string> notices;
  bool failed = false;
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void SetWidth(int columns) = 0;
  virtual void PrintLine(std::string_view text) = 0;  // the text, then CR LF
  virtual void FormFeed() = 0;
  // A program hands over: whatever is still held (a job without its form
  // feed, the rest of a failed line) goes now, while the program's error
  // handler can report a failure and retry.
  virtual void EndJob() {}
  // The run is over: whatever is still held goes now, with nobody left to
  // ask, and the report says what became of it. Never throws.
  virtual PrinterEndReport FinishRun() { return {}; }
};

}  // namespace kesp
