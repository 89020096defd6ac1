#pragma once
// The printer for a file, a device or a FIFO: each line is appended as it is
// printed.
#include <chrono>
#include <string>
#include <string_view>

#include "base/file_printer/printer_file.h"
#include "base/printer.h"

namespace kesp {

// How long a printer may go without taking output (a FIFO to get a reader
// or to read, a command to read its job and end) before the user is told
// that it does not answer.
inline constexpr std::chrono::milliseconds kPrinterTimeout{5000};

// Where printing goes when no printer is named: a file of the current directory.
inline constexpr const char* kDefaultPrinterFile = "PRINTOUT.TXT";

class FilePrinter final : public OwingPrinter {
 public:
  // Nothing is opened before the first print operation; `timeout` bounds the
  // wait for a FIFO's reader and for a device or FIFO to take output.
  FilePrinter(std::string path, PrinterPath kind, std::chrono::milliseconds timeout);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // Nothing is sent: a file has no width to set, and lines go out as they
  // are, never wrapped.
  void SetWidth(int) override {}
  void PrintLine(std::string_view text) override;
  // A FIFO's job is printed once its reader has read all of it.
  void FormFeed() override;
  void EndJob() override;
  PrinterEndReport FinishRun() override;

 private:
  void Send(const std::string& operation);
  void Deliver();
  void AwaitReader();
  [[noreturn]] void ReaderLeft();
  void Close();

  std::string path_;
  PrinterPath kind_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  OpenedPrinterFile::Kind opened_ = OpenedPrinterFile::Kind::File;
  // The operation that failed, which its retry must not hand over again,
  // and how much of what is held a write cut short has written: the retry
  // sends only the rest, so no line is printed twice or left half.
  std::string interrupted_;
  std::size_t written_ = 0;
};

}  // namespace kesp
