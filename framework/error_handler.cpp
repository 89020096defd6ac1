/*
 * Reports a run-time error on rows 23 to 25 and decides whether the failed work can be tried again
 * or the run ends. Handle looks the number up in a table that gives the text and what follows it.
 * A plain return tells the caller to carry on with a retry, while the run is ended by an EndOfRun
 * exception. FinalLine writes the system error line, waits, clears the screen and never returns,
 * and Handle relies on that.
 */
#include "framework/error_handler.h"

#include "framework/program_end.h"
#include "screen/line_builder.h"
#include "screen/text_at.h"
#include "toolkit/pause.h"

namespace kesp {
namespace {

// Retry pauses and returns, Ask lets the user choose between returning and the exit point, and
// Final ends the run through FinalLine.
enum class Then { Retry, Ask, Final };

struct Message {
  int number;
  const char* text;
  Then then;
};

// The messages the full handler tells apart; every other number takes the general path.
constexpr Message kMessages[] = {
    {error_number::kDeviceTimeout, "Device Timeout, System Will Retry, Press <RETURN> When Ready ", Then::Retry},
    {error_number::kDeviceFault, "Device Fault - Check Your Printer, Press <RETURN> When Ready", Then::Retry},
    {error_number::kOutOfPaper, "Out Of Paper, Press <RETURN> When Ready", Then::Retry},
    {error_number::kDeviceIoError, "Device I/O Error - File ", Then::Final},
    {error_number::kDiskFull, "Disk Full, All Disk Space Has Been Allocated ", Then::Final},
    {error_number::kPermissionDenied, "Permission Denied - File or Record Already Locked ", Then::Ask},
    {error_number::kDiskNotReady, "Disk Not Ready - Drive Door Is Open or No Disk In Drive ", Then::Ask},
    {error_number::kDiskMediaError, "Disk-Media Error  ", Then::Final},
};
constexpr const char* kGeneralMessage = "Check DOS Manual For Error Description ";

// While the handler's messages stand, the run knows that a fault waits for
// a person, however the handler leaves.
class FaultOnScreen {
 public:
  explicit FaultOnScreen(RunListener* listener) : listener_(listener) { Tell(true); }
  // Runs on a return and while an exception unwinds, so the listener also hears of the end when
  // the handler leaves by a throw.
  ~FaultOnScreen() { Tell(false); }
  // A copy would report the end of the fault a second time when it was destroyed.
  FaultOnScreen(const FaultOnScreen&) = delete;
  FaultOnScreen& operator=(const FaultOnScreen&) = delete;

 private:
  void Tell(bool needed) {
    if (listener_ != nullptr) listener_->PersonNeeded(needed);
  }

  RunListener* listener_;
};

// The numbers of the system-error line: a blank for the sign of a number that
// is not negative, blanks in front, and only the last `width` characters kept.
constexpr Alignment kErrorLineNumber{.signBlank = true, .cutToWidth = true};

}  // namespace

// Error 24 in section 1310 gives "System Error  24, on Line   1310 PROGRAM " and the name; a
// three-digit error number loses its sign blank to the cut.
std::string SystemErrorLine(int number, int section, const std::string& programName) {
  return "System Error " + RightAligned(number, 3, kErrorLineNumber) + ", on Line " +
         RightAligned(section, 6, kErrorLineNumber) + " PROGRAM " + programName;
}

void ErrorHandler::Blank(int row, int column, int cells) {
  PrintAt(context_.screen.console(), {row, column, std::string(static_cast<std::size_t>(cells), ' ')});
}

void ErrorHandler::Handle(int number, int section) {
  Console& console = context_.screen.console();
  const FaultOnScreen fault(context_.listener);
  Blank(23, 2, 77);
  Blank(24, 2, 77);
  Blank(25, 1, 80);
  console.Locate(23, 3);
  console.Bell();

  const Message* message = nullptr;
  // The short variant skips the table, so there every number ends the run with the general
  // message.
  if (variant_ != HandlerVariant::Short) {
    for (const Message& m : kMessages)
      if (m.number == number) message = &m;
  }
  if (message == nullptr) {
    PrintAt(console, {23, 3, kGeneralMessage});
    // Throws, so a null message never reaches the code below.
    FinalLine(number, section);
  }
  console.Print(message->text);
  switch (message->then) {
    case Then::Retry:
      PAUSER(context_.screen, context_.colours);
      Blank(23, 2, 78);
      return;
    case Then::Final:
      // The message text ends in "File ", so the name continues it on the same row.
      if (number == error_number::kDeviceIoError) console.Print(context_.fileName.name + context_.fileName.extension);
      // Throws, so control does not run on into the question of the next case.
      FinalLine(number, section);
    case Then::Ask: {
      PrintAt(console, {24, 3, "Press <RETURN> To Retry, <ESC> To Exit "});
      const PauescResult answer = variant_ == HandlerVariant::ShellFull
                                      ? ShellPAUESC(context_.screen, context_.colours)
                                      : PAUESC(context_.screen, context_.colours);
      Blank(23, 2, 78);
      Blank(24, 2, 78);
      if (answer == PauescResult::ReturnPressed) return;
      exitPoint_();
      throw EndOfRun{};  // an exit point always leaves; never carry on after one
    }
  }
}

void ErrorHandler::FinalLine(int number, int section) {
  Console& console = context_.screen.console();
  PrintAt(console, {24, 3, SystemErrorLine(number, section, context_.programName)});
  PrintAt(console, {25, 3, "Print This Screen, and Press <RETURN> to Exit"});
  PAUSER(context_.screen, context_.colours);
  console.ClearScreen();
  console.ShowCursor(true);
  throw EndOfRun{.failed = true};
}

}  // namespace kesp
