#pragma once
// A printer for tests: records every operation in order and fails on demand.
#include <map>
#include <string>
#include <vector>

#include "base/printer.h"

namespace kesp::test {

class RecordingPrinter : public Printer {
 public:
  // The operation that would be the `operationIndex`-th to succeed (0-based,
  // lines and form feeds alike) throws RunTimeError(errorNumber) `times` times first.
  void FailOn(int operationIndex, int errorNumber, int times = 1);

  void SetWidth(int columns) override { width = columns; }
  void PrintLine(std::string_view text) override;
  void FormFeed() override;

  int width = 0;
  std::vector<std::string> lines;  // a form feed is recorded as "\f"
  int attempts = 0;

 private:
  void Attempt();
  struct Failure {
    int errorNumber, times;
  };
  std::map<int, Failure> failures_;
  int successes_ = 0;
};

}  // namespace kesp::test
