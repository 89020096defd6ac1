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
  // Nothing is opened before the first line; `timeout` bounds the wait for
  // a FIFO's reader and for a device or FIFO to take output.
  FilePrinter(std::string path, PrinterPath kind, std::chrono::milliseconds timeout);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  PrinterEndReport FinishRun() override;

 private:
  // Each line as it comes, never wrapped (a file has no width to set); a
  // FIFO's job is printed once its reader has read all of it.
  void Deliver(const PrintJob& job, JobPosition from) override;
  void Write(std::string_view bytes);
  void AwaitReader();
  [[noreturn]] void ReaderLeft();
  void Close();

  std::string path_;
  PrinterPath kind_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  OpenedPrinterFile::Kind opened_ = OpenedPrinterFile::Kind::File;
  // The operation being written and how much of it a write has taken: a
  // retry from that operation sends only the rest, so that no line is
  // printed twice or left half.
  struct Progress {
    JobPosition at;
    std::size_t written = 0;
  };
  Progress progress_;
};

}  // namespace kesp
