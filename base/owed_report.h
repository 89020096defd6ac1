#pragma once
// What a printer owes: the job it was last given, from the first operation
// its destination has not taken, as the bytes a line device receives (each
// line with its CR LF, then the form feed's line). A job's lines are known in
// full when it starts, so whatever way the run ends, what is owed can be
// kept. It can be read at any moment without allocating or locking, so that
// a signal handler may write it.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/print_job.h"

namespace kesp {

class OwedReport {
 public:
  OwedReport() = default;
  OwedReport(const OwedReport&) = delete;
  OwedReport& operator=(const OwedReport&) = delete;

  // The printer is given `job` from `from` on: that is owed now, in place of
  // whatever was owed before.
  void Owe(const PrintJob& job, JobPosition from);
  // The destination has taken the job up to `next`. A position before what
  // it had taken says that it lost the rest (a reader that left).
  void TakenUpTo(JobPosition next);
  // The destination has taken the whole job: one more report printed.
  void JobTaken();
  // Nothing is owed any more: it has been kept elsewhere.
  void Forget();

  // What is owed, to be printed once more: the job, and where it goes on.
  const PrintJob& Job() const { return job_; }
  JobPosition From() const { return {copies_[current_.load()].from.load()}; }
  // The reports the destination has taken whole, their form feeds included.
  std::size_t ReportsTaken() const noexcept { return reportsTaken_.load(); }

  // What is owed now: its bytes, and their lines, the form feed's among them.
  struct Snapshot {
    std::string_view bytes;
    std::size_t lines;
  };
  Snapshot Now() const noexcept;

 private:
  PrintJob job_;
  // Two copies of the owed job's bytes: the one a handler may be reading is
  // never the one being written.
  struct Copy {
    std::string bytes;                // every operation's bytes, in order
    std::vector<std::size_t> starts;  // where each operation's bytes start, then where they end
    std::atomic<std::size_t> from{0};  // the first operation not taken
  };
  Copy copies_[2];
  std::atomic<int> current_{0};
  std::atomic<std::size_t> reportsTaken_{0};
};

}  // namespace kesp
