#pragma once
// What a printer owes of the report it prints: the report's operations, each
// line with its CR LF and then the form feed, from the first one that the
// destination has not taken. A report's lines are known in full when it
// starts, so the lines after a failing one are owed as well, and whatever
// way the run ends, what is owed can be kept. It can be read at any moment
// without allocating or locking, so that a signal handler may write it.
#include <atomic>
#include <span>
#include <string>
#include <string_view>

namespace kesp {

class OwedReport {
 public:
  OwedReport() = default;
  OwedReport(const OwedReport&) = delete;
  OwedReport& operator=(const OwedReport&) = delete;

  // The report to come: `lines`, then its form feed.
  void Expect(std::span<const std::string> lines);
  // The printer is handed an operation (a line's bytes or the form feed's):
  // the expected one when it matches; any other is owed as well, before
  // what is still to come.
  void Hand(std::string_view operation);
  // The destination has taken all that was handed so far.
  void TakeHanded();
  // The destination lost what it had taken of the job in progress (a
  // reader that left): owed again from the job's first line.
  void LoseJob();
  // Nothing is owed any more: it has been kept elsewhere.
  void Forget();

  // Handed but not taken: what a retry gives the destination again.
  std::string_view Held() const { return std::string_view(bytes_).substr(taken_, handed_ - taken_); }
  // Everything owed: what is held, then what is still to come.
  std::string_view Owed() const { return std::string_view(bytes_).substr(taken_); }
  // The number of lines owed, the form feed's line among them.
  std::size_t OwedLines() const;
  // The reports the destination has taken whole, their form feeds included.
  std::size_t ReportsTaken() const noexcept { return reportsTaken_.load(); }

  // What Owed() and OwedLines() were after the last change, for a signal handler.
  struct Snapshot {
    std::string_view bytes;
    std::size_t lines;
  };
  Snapshot Now() const noexcept;

 private:
  void Publish();

  std::string bytes_;           // what was owed at the last Expect, and everything since
  std::size_t taken_ = 0;       // the destination has taken bytes_ up to here
  std::size_t handed_ = 0;      // the printer has been handed bytes_ up to here
  std::size_t jobStart_ = 0;    // where the job in progress began: after the last form feed taken
  std::atomic<std::size_t> reportsTaken_{0};
  // Two copies of the owed bytes: the one a handler may be reading is never
  // the one being written.
  struct Copy {
    std::string bytes;
    std::size_t lines = 0;
  };
  Copy copies_[2];
  std::atomic<int> current_{0};
};

}  // namespace kesp
