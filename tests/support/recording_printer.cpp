/*
 * Passes each print operation through Attempt, which may throw a planned failure, before recording
 * it, so a failed operation leaves no line.
 */
#include "tests/support/recording_printer.h"

#include "base/run_time_error.h"

namespace kesp::test {

void RecordingPrinter::FailOn(int operationIndex, int errorNumber, int times) {
  failures_[operationIndex] = {errorNumber, times};
}

void RecordingPrinter::Attempt() {
  ++attempts;
  // Keyed by successes, so a retry meets the same entry: with times 2, two attempts throw and the
  // third succeeds.
  const auto failure = failures_.find(successes_);
  if (failure != failures_.end() && failure->second.times > 0) {
    --failure->second.times;
    throw RunTimeError(failure->second.errorNumber, "printer failure");
  }
  ++successes_;
}

void RecordingPrinter::PrintLine(std::string_view text) {
  Attempt();
  lines.emplace_back(text);
}

void RecordingPrinter::FormFeed() {
  Attempt();
  lines.emplace_back("\f");
}

}  // namespace kesp::test
