#include "base/owed_report.h"

namespace kesp {

void OwedReport::Owe(const PrintJob& job, JobPosition from) {
  const int next = 1 - current_.load();
  Copy& copy = copies_[next];
  copy.bytes.clear();
  copy.starts.clear();
  for (JobPosition at = kJobStart; at < job.End(); at = at.Next()) {
    copy.starts.push_back(copy.bytes.size());
    copy.bytes += job.Bytes(at);
  }
  copy.starts.push_back(copy.bytes.size());
  copy.from.store(from.operation);
  current_.store(next);
  if (&job != &job_) job_ = job;  // the owed job printed once more is this one
}

void OwedReport::TakenUpTo(JobPosition next) { copies_[current_.load()].from.store(next.operation); }

void OwedReport::JobTaken() {
  Forget();
  ++reportsTaken_;
}

void OwedReport::Forget() { TakenUpTo(job_.End()); }

OwedReport::Snapshot OwedReport::Now() const noexcept {
  const Copy& copy = copies_[current_.load()];
  if (copy.starts.empty()) return {{}, 0};  // nothing was ever owed
  const std::size_t operations = copy.starts.size() - 1;
  const std::size_t from = copy.from.load();
  // Every operation is one line, but for the width setting at the start.
  const std::size_t lines = operations - (from == 0 ? 1 : from);
  return {std::string_view(copy.bytes).substr(copy.starts[from]), lines};
}

}  // namespace kesp
