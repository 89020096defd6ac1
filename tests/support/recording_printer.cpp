/*
 * Walks a job from a given position and notes its width, lines and form feeds instead of printing
 * them. Each line or form feed passes through Attempt first, which may throw, so a failed
 * operation leaves nothing in `lines`.
 */
#include "tests/support/recording_printer.h"

namespace kesp::test {

void RecordingPrinter::FailOn(int operationIndex, int errorNumber, int times) {
  failures_[operationIndex] = {errorNumber, times};
}

void RecordingPrinter::Print(const PrintJob& job, JobPosition from) {
  for (JobPosition at = from; at < job.End(); at = at.Next()) {
    switch (job.StepAt(at)) {
      case JobStep::Width: width = job.width; break;
      case JobStep::Line:
        Attempt(at);
        lines.push_back(job.LineAt(at));
        break;
      case JobStep::FormFeed:
        Attempt(at);
        lines.emplace_back("\f");
        break;
    }
  }
}

void RecordingPrinter::Attempt(JobPosition at) {
  ++attempts;
  // Looked up by successes, not attempts: after FailOn(2, 25, 2) the third operation throws twice
  // and succeeds on its third try.
  const auto failure = failures_.find(successes_);
  if (failure != failures_.end() && failure->second.times > 0) {
    --failure->second.times;
    throw PrinterFailure(DestinationFault(failure->second.errorNumber, "printer failure"), at, at,
                         {"to the test", "the recording printer"});
  }
  ++successes_;
}

}  // namespace kesp::test
