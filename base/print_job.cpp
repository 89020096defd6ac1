/*
 * Turns positions in a job into steps and bytes: with three lines, 0 is the width, 1 to 3 the
 * lines and 4 the form feed.
 */
#include "base/print_job.h"

#include "base/line_bytes.h"

namespace kesp {

JobStep PrintJob::StepAt(JobPosition at) const {
  if (at == kJobStart) return JobStep::Width;
  // End() would also count as FormFeed, so loops must stop before it.
  return at < FormFeed() ? JobStep::Line : JobStep::FormFeed;
}

std::string PrintJob::Bytes(JobPosition at) const {
  switch (StepAt(at)) {
    case JobStep::Width: return {};
    case JobStep::Line: return LineBytes(LineAt(at));
    case JobStep::FormFeed: return std::string(kFormFeedLine);
  }
  return {};
}

std::string PrintJob::BytesFrom(JobPosition from) const {
  std::string bytes;
  for (JobPosition at = from; at < End(); at = at.Next()) bytes += Bytes(at);
  return bytes;
}

}  // namespace kesp
