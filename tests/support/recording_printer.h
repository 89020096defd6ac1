#pragma once
// A printer for tests: records every operation in order and fails on demand.
#include <map>
#include <string>
#include <vector>

#include "base/printer.h"

namespace kesp::test {

class RecordingPrinter : public Printer {
 public:
  // The line or form feed that would be the `operationIndex`-th to succeed
  // (0-based, over all jobs) fails with RunTimeError(errorNumber) `times`
  // times first; each retry goes on from it.
  void FailOn(int operationIndex, int errorNumber, int times = 1);

  void Print(const PrintJob& job, JobPosition from) override;

  int width = 0;                   // the last job's
  std::vector<std::string> lines;  // a form feed is recorded as "\f"
  int attempts = 0;                // lines and form feeds tried

 private:
  void Attempt(JobPosition at);
  struct Failure {
    int errorNumber, times;
  };
  std::map<int, Failure> failures_;
  int successes_ = 0;
};

}  // namespace kesp::test
