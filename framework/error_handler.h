#pragma once
// The one place every run-time failure of a program goes. It explains the
// failure on rows 23 to 25 and then retries the failed step, continues at
// the program's exit point, or ends the run after a final message.
#include <functional>
#include <string>
#include <utility>

#include "base/console_colours.h"
#include "base/control_file.h"
#include "base/run_time_error.h"
#include "framework/run_listener.h"
#include "screen/text_screen.h"

namespace kesp {

enum class HandlerVariant {
  Full,       // the demonstration programs
  ShellFull,  // the shell: the full handler with its own copy of the Esc/Return pause
  Short,      // the tutorial: every failure is final
};

class ErrorHandler {
 public:
  struct Context {
    TextScreen& screen;
    const ConsoleColours& colours;
    const std::string& programName;
    const CurrentFileName& fileName;
    RunListener* listener = nullptr;  // told while the messages wait for a person
  };

  // exitPoint never returns: it hands over or ends the run.
  ErrorHandler(HandlerVariant variant, Context context, std::function<void()> exitPoint)
      : variant_(variant), context_(context), exitPoint_(std::move(exitPoint)) {}

  // Runs a step of numbered section `section`; a RunTimeError inside it goes
  // to the handler, and a retry runs the step again from its beginning.
  template <class Step>
  void Run(int section, Step&& step) {
    for (;;) {
      try {
        step();
        return;
      } catch (const RunTimeError& failure) {
        Handle(failure.number, section);  // returns only to retry
      }
    }
  }

  // Shows the messages for error `number` in `section`; returns when the step
  // is to be retried, otherwise continues at the exit point or ends the run.
  void Handle(int number, int section);

 private:
  [[noreturn]] void FinalLine(int number, int section);
  void Blank(int row, int column, int cells);

  HandlerVariant variant_;
  Context context_;
  std::function<void()> exitPoint_;
};

// The system-error line: "System Error ", the number in 3 columns,
// ", on Line ", the section in 6 columns, " PROGRAM ", the program's name.
std::string SystemErrorLine(int number, int section, const std::string& programName);

}  // namespace kesp
